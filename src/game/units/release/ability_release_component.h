#pragma once

#include "game/units/character.h"
#include "game/units/release/ability_release.h"

class CTargetComponent;
class FightCharacterBase;

/// Stands between a fighter's behaviour tree and its abilities: the tree sets bits, and once a frame the first ability
/// that they ask for and that can be activated is released.
class CAbilityReleaseComponent final : public CharacterComponentBase {
public:
    using AbilityReleaseAction = Game::Character::AbilityRelease::AbilityReleaseAction;
    using AbilityReleaseBase = Game::Character::AbilityRelease::Release::AbilityReleaseBase;

    /// By ability name. A new weapon's attack takes the place of the old one's, ahead of the skills.
    SlotMap<std::string, std::shared_ptr<AbilityReleaseBase>> Releases;

    FightCharacterBase& Fight() const;
    CTargetComponent& CTarget() const;

    void AddAbility(const cfg::data::TAbilityInfo& row);
    void RemoveAbility(const cfg::data::TAbilityInfo& row);
    /// Null without one.
    std::shared_ptr<AbilityReleaseBase> GetAbility(std::string_view name) const { return Releases.GetOr(name); }

    void AddAction(AbilityReleaseAction bits) { Action |= static_cast<int>(bits); }
    void RemoveAction(AbilityReleaseAction bits) { Action &= ~static_cast<int>(bits); }
    bool HasAction(AbilityReleaseAction bits) const { return AbilityReleaseBase::HasAction(Action, bits); }
    /// Answers whether an ability was released.
    bool Trigger(int bits);

    bool IsAttackRange() const;
    /// The target when it is in range, else null.
    FightCharacterBase* GetAttackRangeTarget() const;

    void OnFrame() override { Trigger(std::exchange(Action, 0)); }

protected:
    void OnCStart() override;
    void OnCDestroy() override;

private:
    void OnASpeedChange(GAS::Runtime::AttributeBase& attribute, float oldValue, float newValue);
    void SyncASpeed(float attackSpeed);

    int Action = 0;
    mutable Handle<FightCharacterBase> _fight;
    mutable Handle<CTargetComponent> _target;
};
