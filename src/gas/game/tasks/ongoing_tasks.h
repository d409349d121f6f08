#pragma once

#include "gas/game/game_fwd.h"
#include "gas/runtime/abilities/ability_task.h"

namespace Event {
struct Fight_OnNormalDamage_Damage;
}

namespace GAS::Runtime {
class AS_GFightAttribute;
}

namespace GAS::TaskSupport {

/// Base of the tasks that hear of every landed hit while their clip runs.
class DamageListenerTask : public Runtime::OngoingAbilityTask {
public:
    void OnStart(int startFrame) override;
    void OnEnd(int endFrame) override;

protected:
    virtual void OnDamage(const Event::Fight_OnNormalDamage_Damage& message) = 0;

private:
    bool _isListening = false;
};

} // namespace GAS::TaskSupport

/// A hit on the owner interrupts the skill.
class OA_BeAttackInterruptSkill final : public GAS::TaskSupport::DamageListenerTask {
private:
    void OnDamage(const Event::Fight_OnNormalDamage_Damage& message) override;
};

/// The skill breaks off as soon as it could no longer be released.
class OA_ReleaseUnmetBreakerSkill final : public GAS::Runtime::OngoingAbilityTask {
public:
    void OnStart(int startFrame) override;
    void OnTick(int frameIndex, int startFrame, int endFrame) override;

private:
    const cfg::data::TAbilityInfo* SkillInfo = nullptr;
    Handle<CAbilityReleaseComponent> FightRelease;
};

/// Lifesteal (GongJiHuiXue): each hit that the owner lands gives back a share of its full health.
class OAS_GongJiHuiXue final : public GAS::TaskSupport::DamageListenerTask {
public:
    int HealPercentIndex = 0;
    DESCRIBE_FIELDS(HealPercentIndex)

    void OnStart(int startFrame) override;
    void OnEnd(int endFrame) override;

private:
    void OnDamage(const Event::Fight_OnNormalDamage_Damage& message) override;

    float m_healPercent = 0;
    std::shared_ptr<GAS::Runtime::AS_GFightAttribute> m_fightAttribute;
};
