#pragma once

#include "game/mode/template_paths.h"
#include "game/units/look/anim_component.h"
#include "gas/runtime/cues/gameplay_cue.h"

// All of these do nothing on an owner that lacks the component they work through.
namespace GAS::GameplayCue::Durational {

using SpecPtr = std::unique_ptr<Runtime::GameplayCueDurationalSpec>;

/// Plays a clip of the owner's skeleton, stretched over the timeline clip. On the `Move` layer it replaces the running
/// clip instead.
class GCD_PlaySpineAnim final : public Runtime::GameplayCueDurational {
public:
    CAnimComponent::SAnimationLayer AnimLayer{};
    CAnimComponent::SAnimationName AnimName{};
    DESCRIBE_DERIVED(Runtime::GameplayCue, AnimLayer, AnimName)

    SpecPtr CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

namespace Role {

/// Keeps the owner turned towards its target.
class GCD_FacingTargetDirection final : public Runtime::GameplayCueDurational {
public:
    SpecPtr CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

/// Makes the owner walk instead of run.
class GCD_PlayerAdvanceMove final : public Runtime::GameplayCueDurational {
public:
    SpecPtr CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

} // namespace Role

namespace Effect {

/// Shows a looping effect on the owner, sized to its body.
class GCD_AddRoleEffect final : public Runtime::GameplayCueDurational {
public:
    EffectTypes::Types Effect{};
    DESCRIBE_DERIVED(Runtime::GameplayCue, Effect)

    SpecPtr CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

} // namespace Effect

namespace Attack {

/// Pokes up, level or down, as the target stands.
class GCD_AttackPokeAnim final : public Runtime::GameplayCueDurational {
public:
    SpecPtr CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

} // namespace Attack

} // namespace GAS::GameplayCue::Durational
