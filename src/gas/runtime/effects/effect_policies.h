#pragma once

#include "engine/core/describe.h"

namespace GAS::Runtime {

enum class EffectsDurationPolicy { Instant = 1, Infinite, Duration };
DESCRIBE_ENUM(EffectsDurationPolicy, Instant, Infinite, Duration)

/// Which attribute values an effect remembers from the moment it is applied.
enum class GameplayEffectSnapshotPolicy { Specified, AllOfSource, AllOfTarget, AllOfBoth };
DESCRIBE_ENUM(GameplayEffectSnapshotPolicy, Specified, AllOfSource, AllOfTarget, AllOfBoth)

/// Which applications of an effect merge into one stack.
enum class StackingType { None, AggregateBySource, AggregateByTarget };
DESCRIBE_ENUM(StackingType, None, AggregateBySource, AggregateByTarget)

enum class DurationRefreshPolicy { NeverRefresh, RefreshOnSuccessfulApplication };
DESCRIBE_ENUM(DurationRefreshPolicy, NeverRefresh, RefreshOnSuccessfulApplication)

enum class PeriodResetPolicy { NeverRefresh, ResetOnSuccessfulApplication };
DESCRIBE_ENUM(PeriodResetPolicy, NeverRefresh, ResetOnSuccessfulApplication)

/// What becomes of a stack when its duration runs out.
enum class ExpirationPolicy { ClearEntireStack, RemoveSingleStackAndRefreshDuration, RefreshDuration };
DESCRIBE_ENUM(ExpirationPolicy, ClearEntireStack, RemoveSingleStackAndRefreshDuration, RefreshDuration)

enum class GrantedAbilityActivationPolicy { None, WhenAdded, SyncWithEffect };
DESCRIBE_ENUM(GrantedAbilityActivationPolicy, None, WhenAdded, SyncWithEffect)

enum class GrantedAbilityDeactivationPolicy { None, SyncWithEffect };
DESCRIBE_ENUM(GrantedAbilityDeactivationPolicy, None, SyncWithEffect)

enum class GrantedAbilityRemovePolicy { None, SyncWithEffect, WhenEnd, WhenCancel, WhenCancelOrEnd };
DESCRIBE_ENUM(GrantedAbilityRemovePolicy, None, SyncWithEffect, WhenEnd, WhenCancel, WhenCancelOrEnd)

} // namespace GAS::Runtime
