#pragma once

#include "game/units/fight_arm.h"
#include "game/units/role.h"

namespace GAS::Runtime {
class AS_GFightAttribute;
}
namespace Game::Modes::Default {
class GameModeDefault;
}

class CHitRangeComponent;

/// Whatever fights: a soldier, an enemy or the city wall. Each life gets a new ability-system component, so nothing of
/// one life's numbers and effects reaches the next.
class FightCharacterBase : public CRoleDefault {
public:
    FightArmType Arm = FightArmType::步兵;
    std::unique_ptr<FightArmBase> ArmScript;
    /// Both are empty between lives.
    Handle<GAS::Runtime::AbilitySystemComponent> ASC;
    std::shared_ptr<GAS::Runtime::AS_GFightAttribute> Attribute;
    /// These two follow their tags at the end of the component's next tick.
    bool IsTagKill = false;
    /// Whether it is one of the reinforcements (YuanJun).
    bool IsTagYuanJun = false;
    FightPowerType Power = FightPowerType::Player;

    bool IsKilled() const { return !IsRunCycle() || IsTagKill; }
    /// The same without the delay of `IsTagKill`.
    bool IsRealKilled() const;

    FightPowerType GetFoePower() const { return FoePower; }
    FightPowerType GetAlliesPower() const { return AlliesPower; }
    Engine::LayerMask GetAllFoePowerMask() const { return AllFoePowerMask; }

    CHitRangeComponent& CHitRange() const;
    /// The running game; throws when there is none.
    static Game::Modes::Default::GameModeDefault& Mode();

    /// Also moves it to the layer of that side and its arm.
    void SetPower(FightPowerType power);
    /// The layer follows with the next `SetPower`.
    virtual void SetFightArm(FightArmType arm);
    /// The point of its body nearest to a position.
    Vec3 GetHitPoint(Vec3 position) const;

protected:
    void OnCStart() override;
    void OnCDestroy() override;
    virtual void OnAscEnable(std::string_view path);

private:
    void OnAscDisable();
    void StartArmScript();
    void EndArmScript();
    void SyncMoveSpeed();
    void SyncAttackRange(float range);
    void MirrorTags(GAS::Runtime::TagSpan changed);

    GAS::Runtime::EffectSpecRef m_SyncFAttackRangeValueSpec;
    GAS::Runtime::EffectSpecRef m_SyncFMoveSpeedValueSpec;
    FightPowerType FoePower = FightPowerType::Enemy;
    Engine::LayerMask AllFoePowerMask = 0;
    FightPowerType AlliesPower = FightPowerType::Player;
    mutable Handle<CHitRangeComponent> _hitRange;
};
