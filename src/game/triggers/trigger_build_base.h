#pragma once

#include "engine/core/delegate.h"
#include "foundation/containers/multi_condition_activator.h"
#include "foundation/timing/tween_manager.h"
#include "game/triggers/build_trigger_value.h"
#include "game/triggers/trigger_base.h"
#include "gas/runtime/fwd.h"

namespace Event {
struct UpdateBuildTriggerEvent;
}

class GBuildBlockBuilder;

/// A rule of one building, which runs while the building is complete. One that is made only for a description has a
/// row but no building, and is never started.
class TriggerBuildBase : public TriggerBase {
public:
    Handle<GBuildBlockBuilder> Build;
    const cfg::data::Build* TbBuild = nullptr;
    /// The position in the row's `TriggerKey`.
    int Index = -1;

    void SetBuild(GBuildBlockBuilder& build);
    void SetTbBuild(const cfg::data::Build* build);
    /// Starts from the row's text every time and adds the edits in force, so edits never pile up.
    TriggerBase& SetParameter(std::string value) override;
    void UpdateParameter() { SetParameter(_parameter); }

    virtual void OnBuildStartTrigger();
    virtual void OnBuildEndTrigger();
    virtual void OnBuildUpdateWorker() {}
    /// The building's output multipliers (ShuXing ChanChu) have changed.
    virtual void OnBuildShuXingChanChuUpdate() {}

    /// Role 0 is the mode's component, role 1 the building's; any other throws.
    GAS::Runtime::AbilitySystemComponent& GetASCRole(int role) const;

protected:
    /// The building's workers; without a building, as many as its row allows.
    int Workers() const;
    bool IsBuildingComplete() const;
    /// A message that was already under way may reach a trigger after its end.
    bool IsStarted() const { return _isStarted; }

private:
    void ApplyEdits(const std::vector<BuildTriggerValue>& edits);
    void OnUpdateBuildTriggerEvent(const Event::UpdateBuildTriggerEvent&) { UpdateParameter(); }

    bool _isStarted = false;
};

/// The names of the conditions by which a building chooses the marker for a closed gate.
namespace IBuildEnableEnum {
inline constexpr char No_JuMinWorker[] = "No_JuMinWorker";
inline constexpr char No_Resource[] = "No_Resource";
} // namespace IBuildEnableEnum

/// A trigger that works only while all conditions of its gate hold.
class IBuildEnableDisable {
public:
    virtual ~IBuildEnableDisable() = default;

    /// Made anew at each start.
    std::shared_ptr<MultiConditionActivator> IbEnableActivator;

    /// Evaluates the gate if there is one, keeping it alive for the call.
    void EvaluateGate() const;
};

/// A trigger that changes the run's resources on a timer.
class IBuildOutputResource {
public:
    virtual ~IBuildOutputResource() = default;

    Manager::TweenInfoRef BuildOutputTime;
    /// The inputs that were short at the last check; the building's marker shows the last.
    std::vector<std::string> ResourceWarn;
    /// Told of every change: resource, signed amount, producer.
    Multicast<const std::string&, int, TriggerBuildBase&> ROutputAction;

    /// Seconds until the next output.
    virtual float ROutputTimeRemain() const = 0;
};
