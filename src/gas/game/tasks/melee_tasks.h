#pragma once

#include "gas/game/tasks/task_support.h"

// A fighter's `Damage` is in percent of its attack.

/// Strikes the owner's target.
class IT_NormalDamageSpec final : public GAS::Runtime::InstantAbilityTask {
public:
    int Damage = 100;
    bool IsLimitAttackRange = true;
    std::vector<GAS::Runtime::GameplayTag> AttackTags;
    DESCRIBE_FIELDS(Damage, IsLimitAttackRange, AttackTags)

    void OnExecute() override;
};

/// Strikes the foes around the owner's target, in the order in which the area query finds them.
class IT_RangeDamageSpec final : public GAS::Runtime::InstantAbilityTask {
public:
    int Damage = 100;
    float Range = 5;
    /// 0 strikes nobody, a negative count everybody.
    int MaxCount = 0;
    bool IsLimitAttackRange = true;
    std::vector<GAS::Runtime::GameplayTag> AttackTags;
    DESCRIBE_FIELDS(Damage, Range, MaxCount, IsLimitAttackRange, AttackTags)

    void OnExecute() override;
};

/// Strikes the foes nearest to whoever was the target in range when the ability began.
class IT_DealRangeDamage final : public GAS::TaskSupport::AreaBlowTask {
public:
    void OnStart() override;
    void OnExecute() override;

private:
    GAS::TaskSupport::Fighter Fight;
    GAS::TaskSupport::Fighter FTarget;
};

/// Makes the owner forget its target.
class IT_ClearTarget final : public GAS::Runtime::InstantAbilityTask {
public:
    void OnExecute() override;
};
