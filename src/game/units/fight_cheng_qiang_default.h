#pragma once

#include "engine/core/task.h"
#include "engine/tween/tween.h"
#include "game/units/fight_character_base.h"

namespace Engine {
class Collider2D;
}
namespace cfg::Common {
struct KeyValueInt;
}
namespace Event {
struct Fight_OnNormalDamage_Damage;
struct GameStageProcedureUpdate;
} // namespace Event

class ChengQiangBuild;

/// The city wall (ChengQiang) as a fighter, on its building's object. It only takes blows: the first of a fight brings
/// an offer of reinforcements, and its fall loses the game.
class FightChengQiangDefault final : public FightCharacterBase {
public:
    /// The two halves of the building site, then the finished wall.
    std::vector<Handle<Engine::Collider2D>> HitColliders;
    /// Shaken by each blow.
    Handle<SceneObject> UIRoot;
    /// The offer of reinforcements is still due in this fight.
    bool BeAttackPopup = false;
    DESCRIBE_FIELDS(HitColliders, UIRoot, _shakeX, _shakeY, _vibrato, _randomness, _duration)

    /// Null when the object has none.
    ChengQiangBuild* Build() const;
    CEffectComponent& CEffect() const;

    /// Its full health.
    int GetBloodValue() const;
    /// Whether the run has the thick-wall tag of this kind of wall.
    bool IsChengQiangHealthUp() const;
    /// Both also make a fallen wall stand again.
    void AddHealth(int value);
    void Rebirth();

    /// Empty for a wall that does not repair itself.
    std::vector<cfg::Common::KeyValueInt> GetRepairCost() const;
    /// Repairs it in full a moment from now, if the run can pay.
    void TryAutoRepair();

protected:
    void OnCStart() override;
    void OnCDestroy() override;
    void OnAscEnable(std::string_view path) override;

private:
    void OnStageUpdate();
    void OnDamage(const Event::Fight_OnNormalDamage_Damage& message);
    void OnProcedureUpdate(const Event::GameStageProcedureUpdate& message);
    void OnBloodChange(float oldValue, float newValue);
    void SetFullHealth(int health);
    void RemoveDeathEffect();
    void Fall();
    void Shake();
    static Task<> RepairSoon(LifeHandle<FightChengQiangDefault> wall);
    void Repair();

    float _shakeX = 0.1f;
    float _shakeY = 0.1f;
    int _vibrato = 10;
    float _randomness = 90;
    float _duration = 0.3f;
    Tween _fBloodTweener;
};
