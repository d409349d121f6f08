#pragma once

#include "gas/runtime/abilities/ability_task.h"

// The player's spells. They are abilities of the game mode's component; the skill bar leaves the confirmed place in
// the spec's user data under `GasTools::SkillConfirmKey`. A spell under way ends with the game it was cast in.

/// Fireballs (HuoQiu), one for each confirmed point. They spare neither side. Values: blast diameter, attack.
class IT_USkill_HuoQiu final : public GAS::Runtime::InstantAbilityTask {
public:
    float Speed = 5;
    /// Has no effect.
    float DropFactor = 1.5f;
    DESCRIBE_FIELDS(Speed, DropFactor)

    void OnExecute() override;
};

/// Lightning that strikes and stuns random enemies in an area. Values: width, height, number of strikes, seconds for
/// all of them, seconds of stun, attack.
class IT_USkill_LieJi final : public GAS::Runtime::InstantAbilityTask {
public:
    void OnExecute() override;
};

/// Healing (ZhiLiao) of the player's units in an area. Values: width, height, health at once, health each second,
/// seconds.
class IT_USkill_ZhiLiao final : public GAS::Runtime::InstantAbilityTask {
public:
    void OnExecute() override;
};
