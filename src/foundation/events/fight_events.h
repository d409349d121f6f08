#pragma once

#include "engine/core/describe.h"
#include "engine/core/handle.h"
#include "foundation/events/event_base.h"

#include <vector>

class FightCharacterBase;
class FightCharacterDefault;
class MDefaultCampInfo;

namespace cfg::data {
struct Enemy;
}

namespace GAS::Runtime {
class AbilitySystemComponent;
class GameplayTag;
} // namespace GAS::Runtime

// Raised by fighters and by the combat rules.
namespace Event {

/// A fighter has begun a life.
struct FightCStartEvent : EventBase {
    Handle<FightCharacterBase> Fight;
};

/// A fighter is ending a life.
struct FightCDestroyEvent : EventBase {
    Handle<FightCharacterBase> Fight;
};

struct KillEnemyIdEvent : EventBase {
    const cfg::data::Enemy* Info = nullptr;
};

/// A fighter's behaviour tree reports to whoever commands its formation.
struct DFightFormationEvent : EventBase {
    enum class NoticeType {
        进入士兵攻击范围, ///< an enemy has come within the soldiers' range
        移动到阵型位置,   ///< the fighter has reached its place in the formation
    };
    DESCRIBE_NESTED_ENUM(NoticeType, 进入士兵攻击范围, 移动到阵型位置)

    NoticeType Type{};
    Handle<FightCharacterDefault> Fight;
    const MDefaultCampInfo* Info = nullptr; ///< no sender fills it in
};

/// `Source` has dealt damage to `Target`.
struct Fight_OnNormalDamage_Damage : EventBase {
    Handle<GAS::Runtime::AbilitySystemComponent> Source;
    Handle<GAS::Runtime::AbilitySystemComponent> Target;
    float Damage = 0;
    std::vector<GAS::Runtime::GameplayTag> AttackTags;
};

/// `Target` has dodged an attack of `Source`.
struct Fight_OnNormalDamage_Dodge : EventBase {
    Handle<GAS::Runtime::AbilitySystemComponent> Source;
    Handle<GAS::Runtime::AbilitySystemComponent> Target;
    std::vector<GAS::Runtime::GameplayTag> AttackTags;
};

/// A hit by `Source` has interrupted an ability of `Target`.
struct Fight_OnAbility_Interrupt : EventBase {
    Handle<GAS::Runtime::AbilitySystemComponent> Source;
    Handle<GAS::Runtime::AbilitySystemComponent> Target;
};

} // namespace Event
