#pragma once

#include "gas/general/gas_timer.h"
#include "gas/runtime/abilities/ability_spec.h"

namespace GAS::Runtime {

class TimelineAbilityAssetBase;
class TimelineAbilityPlayer;

/// The definition of an ability that plays a timeline.
class TimelineAbility : public AbstractAbility {
public:
    static constexpr std::string_view ClassName = "GAS.Runtime.TimelineAbility";

    explicit TimelineAbility(const std::shared_ptr<const TimelineAbilityAssetBase>& asset);

    const TimelineAbilityAssetBase& AbilityAsset() const;
    std::shared_ptr<AbilitySpec> CreateSpec(AbilitySystemComponent& owner) const override;
};

/// A granted timeline ability: activating it starts its player, and it ends by itself after the last frame.
class TimelineAbilitySpec : public AbilitySpec {
public:
    static constexpr int FrameRate = General::GASTimer::FrameRate;

    /// The main target, handed to target catchers.
    Handle<AbilitySystemComponent> Target;
    /// 1 is the authored speed; 0 or less holds the timeline.
    float Speed;

    TimelineAbilitySpec(const std::shared_ptr<const TimelineAbility>& ability, AbilitySystemComponent& owner);
    ~TimelineAbilitySpec() override;

    int FrameCount() const;
    /// Seconds at speed 1.
    float TotalTime() const { return static_cast<float>(FrameCount()) / FrameRate; }

    virtual float GetPlaySpeed() const { return Speed; }
    virtual void SetPlaySpeed(float speed) { Speed = speed; }
    void SetAbilityTarget(Handle<AbilitySystemComponent> mainTarget) { Target = mainTarget; }

protected:
    void AbilityTick() override;
    void ActivateAbility() override;
    void CancelAbility() override;
    void EndAbility() override;

private:
    std::unique_ptr<TimelineAbilityPlayer> _player;
};

} // namespace GAS::Runtime
