/*
 * Carries a pooled spec through its life: Wake copies the definition's settings, Init binds source
 * and owner, Apply and Activate switch it on, Tick ages it, and Recycle wipes it for the next use.
 * IsApplied and IsActive are flipped before the work they guard, so a repeated or nested call does
 * nothing. Stack changes go through RefreshStack, which hands a count above the limit to Overflow.
 */
#include "gas/runtime/effects/gameplay_effect_spec.h"

#include "engine/core/log.h"
#include "gas/general/gas_timer.h"
#include "gas/general/object_pool.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/attribute_set_container.h"

namespace GAS::Runtime {

using General::GASTimer;

void GameplayEffectSpec::Wake(GameplayEffectPtr effect, std::any userData)
{
    BeginUse();
    UserData = std::move(userData);
    Duration = effect->Duration;
    DurationPolicy = effect->DurationPolicy;
    Stacking = effect->Stacking;
    // The pointer aliases the definition's own list and shares ownership of the definition, so no
    // modifier is copied.
    _modifiers = {effect, &effect->Modifiers};
    PeriodTicker.Wake(effect->Period);
    // Moved last, because the lines above still read the argument.
    GameplayEffect = std::move(effect);
}

void GameplayEffectSpec::Init(Handle<AbilitySystemComponent> source, Handle<AbilitySystemComponent> owner, float level)
{
    const EffectSpecRef self(this);
    Bind(source, owner, level);
    // Granting may activate an ability, which can remove this spec, hence the test afterwards. The
    // snapshot comes second, so it includes attribute changes that such an activation has already
    // made.
    if (GameplayEffect->IsDurationalPolicy())
        GrantAbilities();
    if (self)
        CaptureAttributesSnapshot();
}

void GameplayEffectSpec::InitWithoutGranting(Handle<AbilitySystemComponent> source,
                                             Handle<AbilitySystemComponent> owner, float level)
{
    Bind(source, owner, level);
    CaptureAttributesSnapshot();
}

void GameplayEffectSpec::Bind(Handle<AbilitySystemComponent> source, Handle<AbilitySystemComponent> owner, float level)
{
    Source = source;
    Owner = owner;
    Level = level;
    if (GameplayEffect->IsDurationalPolicy() && GameplayEffect->PeriodExecution)
        SetPeriodExecution(GameplayEffect->PeriodExecution->CreateSpec(source, owner));
}

void GameplayEffectSpec::CaptureAttributesSnapshot()
{
    const auto captureAll = [](Handle<AbilitySystemComponent> component, AttributeSnapshot& snapshot) {
        if (component)
            component->AttributeSetContainer().Snapshot(snapshot);
    };

    switch (GameplayEffect->SnapshotPolicy) {
    case GameplayEffectSnapshotPolicy::Specified:
        for (const auto& config : GameplayEffect->SpecifiedSnapshotConfigs)
            CaptureSpecified(config);
        return;
    case GameplayEffectSnapshotPolicy::AllOfSource:
        captureAll(Source, SnapshotSourceAttributes);
        return;
    case GameplayEffectSnapshotPolicy::AllOfTarget:
        captureAll(Owner, SnapshotTargetAttributes);
        return;
    case GameplayEffectSnapshotPolicy::AllOfBoth:
        captureAll(Source, SnapshotSourceAttributes);
        captureAll(Owner, SnapshotTargetAttributes);
        return;
    }
    Log::Error("Unsupported SnapshotPolicy: {0}, GameplayEffect: {1}", Engine::EnumName(GameplayEffect->SnapshotPolicy),
               GameplayEffect->GameplayEffectName);
}

void GameplayEffectSpec::CaptureSpecified(const GameplayEffectSpecifiedSnapshotConfig& config)
{
    using Side = GameplayEffectSpecifiedSnapshotConfig::ESnapshotTarget;
    const bool ofTarget = config.SnapshotTarget == Side::Target;
    // An unknown side ends the whole capture with an exception, whereas a missing component or
    // attribute is only logged.
    if (!ofTarget && config.SnapshotTarget != Side::Source)
        throw std::out_of_range("Unknown snapshot target.");

    const AttributeKey key = config.AttributeName;
    const auto component = ofTarget ? Owner : Source;
    // A null component and an absent attribute both give null here. The snapshot then has no entry
    // from this config, and a calculation that finds none uses 1 for the attribute.
    if (const auto* attribute = component ? component->AttributeSetContainer().FindAttribute(key) : nullptr)
        (ofTarget ? SnapshotTargetAttributes : SnapshotSourceAttributes).Set(key, attribute->CurrentValue());
    else if (ofTarget)
        Log::Error("Snapshot Target Attribute {} not found in AttributeSet {}", key.FullName(), key.SetName());
    else
        Log::Error(R"(Snapshot Source Attribute "{}" not found in AttributeSet "{}")", key.FullName(), key.SetName());
}

void GameplayEffectSpec::SetModifiers(std::vector<GameplayEffectModifier> modifiers)
{
    // A new list replaces the pointer, so the definition stays untouched and holders of the
    // earlier shared list keep it.
    _modifiers = std::make_shared<std::vector<GameplayEffectModifier>>(std::move(modifiers));
}

void GameplayEffectSpec::SetPeriodExecution(EffectSpecRef spec)
{
    // The member changes before the old execution is recycled, so nothing reached from there finds
    // the old one in it. Setting the present execution again must not recycle it.
    if (const EffectSpecRef previous = std::exchange(PeriodExecution, spec); previous && previous != spec)
        previous->Recycle();
}

float GameplayEffectSpec::DurationRemaining() const
{
    // ElapsedTime can pass Duration. The clamp keeps an overshoot from looking like the -1 of an
    // infinite effect: 2.0 less 2.1 gives 0.
    return DurationPolicy == EffectsDurationPolicy::Infinite ? -1 : std::max(0.0f, Duration - ElapsedTime);
}

void GameplayEffectSpec::RemoveSelf()
{
    if (Owner)
        Owner->RemoveGameplayEffect(this);
}

void GameplayEffectSpec::Apply()
{
    // IsApplied is set even when CanRunning refuses; the spec then stays applied but inactive
    // until Activate is called.
    if (!std::exchange(IsApplied, true) && GameplayEffect->CanRunning(*Owner))
        Activate();
}

void GameplayEffectSpec::DisApply()
{
    if (std::exchange(IsApplied, false))
        Deactivate();
}

void GameplayEffectSpec::Activate()
{
    if (std::exchange(IsActive, true))
        return;
    // UpdatePeriod measures active time from here. ElapsedTime, which decides expiry, is not reset
    // by an activation.
    ActivationTime = GASTimer::CurrentTimeSeconds();
    TriggerOnActivation();
}

void GameplayEffectSpec::Deactivate()
{
    if (std::exchange(IsActive, false))
        TriggerOnDeactivation();
}

void GameplayEffectSpec::Tick()
{
    // The ticker may expire and recycle the spec; adding time after that would age an object that
    // is no longer this use.
    const EffectSpecRef self(this);
    PeriodTicker.Tick();
    if (self)
        ElapsedTime += GASTimer::TimeDelta();
}

bool GameplayEffectSpec::RefreshStack()
{
    const EffectSpecRef self(this);
    const int oldCount = StackCount;
    RefreshStack(oldCount + 1);
    if (!self)
        return false;
    // Kept in a local, because a listener may recycle the spec before the return. Listeners are
    // called even if both counts are equal, as after an overflow that left the count alone.
    const int newCount = StackCount;
    OnStackCountChange(oldCount, newCount);
    return newCount != oldCount;
}

void GameplayEffectSpec::RefreshStack(int stackCount)
{
    // With a limit of 3, going from 2 to 3 is accepted, while a fourth application overflows and
    // leaves the count at 3.
    if (stackCount > Stacking.limitCount) {
        Overflow();
        return;
    }
    StackCount = std::max(1, stackCount);
    if (Stacking.durationRefreshPolicy == DurationRefreshPolicy::RefreshOnSuccessfulApplication)
        RefreshDuration();
    if (Stacking.periodResetPolicy == PeriodResetPolicy::ResetOnSuccessfulApplication)
        PeriodTicker.ResetPeriod();
}

void GameplayEffectSpec::Overflow()
{
    const EffectSpecRef self(this);
    // An overflow effect may lead to this spec being recycled, which nulls Owner; the loop goes on
    // with the copy.
    const auto owner = Owner;
    for (const GameplayEffectPtr& effect : General::ScratchList(Stacking.overflowEffects))
        owner->ApplyGameplayEffectToSelf(effect);

    if (!self || Stacking.durationRefreshPolicy != DurationRefreshPolicy::RefreshOnSuccessfulApplication)
        return;
    if (!Stacking.denyOverflowApplication)
        RefreshDuration();
    else if (Stacking.clearStackOnOverflow)
        RemoveSelf();
}

void GameplayEffectSpec::RefreshDuration()
{
    // Both clocks restart together, since expiry reads ElapsedTime and the overrun in UpdatePeriod
    // reads ActivationTime. The countdown to the next period is left as it is.
    ActivationTime = GASTimer::CurrentTimeSeconds();
    ElapsedTime = 0;
}

void GameplayEffectSpec::Recycle()
{
    if (!IsValid())
        return;
    EndUse();
    SetPeriodExecution(nullptr);

    // Field by field, so that the lists keep their storage for the next use.
    _cueDurationalSpecs.clear();
    GrantedAbilitiesSpecFromEffect.clear();
    SnapshotSourceAttributes.Clear();
    SnapshotTargetAttributes.Clear();
    _valueByTag.Clear();
    _valueByName.Clear();
    _onImmunityBlock.Clear();
    _onStackChanged.Clear();
    // The other stacking fields keep their old values until Wake assigns the whole struct.
    Stacking.stackingType = StackingType::None;
    Stacking.overflowEffects.clear();
    UserData.reset();
    // Unless SetModifiers replaced it, this pointer also owns a share of the definition, so both
    // resets are needed to let go of it.
    _modifiers.reset();
    GameplayEffect.reset();
    Source = Owner = nullptr;
    IsApplied = IsActive = _isHeld = _isLeaving = false;
    DurationPolicy = {};
    Duration = ElapsedTime = Level = 0;
    ActivationTime = 0;
    StackCount = 1;
    // Comes last, because the pool may hand the object out again from here on.
    General::ObjectPool::Recycle(this);
}

} // namespace GAS::Runtime
