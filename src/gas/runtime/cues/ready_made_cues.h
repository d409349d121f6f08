#pragma once

#include "engine/core/math.h"
#include "gas/runtime/cues/gameplay_cue.h"

namespace Engine {
class AudioClip;
class Template;
} // namespace Engine

namespace GAS::Runtime {

/// Plays a state of the animator at a path below the owner when it is added.
class CueAnimation final : public GameplayCueDurational {
public:
    std::string AnimatorRelativePath;
    bool IncludeChildrenAnimator = false;
    std::string StateName;
    DESCRIBE_DERIVED(GameplayCue, AnimatorRelativePath, IncludeChildrenAnimator, StateName)

    std::unique_ptr<GameplayCueDurationalSpec> CreateSpec(const GameplayCueParameters& parameters) const override;
};

/// The same as an instant cue.
class CueAnimationOneShot final : public GameplayCueInstant {
public:
    std::string AnimatorRelativePath;
    bool IncludeChildrenAnimator = false;
    std::string StateName;
    DESCRIBE_DERIVED(GameplayCue, AnimatorRelativePath, IncludeChildrenAnimator, StateName)

    std::unique_ptr<GameplayCueInstantSpec> CreateSpec(const GameplayCueParameters& parameters) const override;
};

/// Changes an animator's speed while its effect is active. It does nothing on a timeline.
class CueAnimationSpeedModifier final : public GameplayCueDurational {
public:
    std::string animatorRelativePath;
    bool includeChildrenAnimator = false;
    float speed = 1;
    float defaultSpeed = 1;
    DESCRIBE_DERIVED(GameplayCue, animatorRelativePath, includeChildrenAnimator, speed, defaultSpeed)

    std::unique_ptr<GameplayCueDurationalSpec> CreateSpec(const GameplayCueParameters& parameters) const override;
};

/// Plays a clip on the owner's audio source, or on an object of its own that goes with the cue's first removal.
class CuePlaySound final : public GameplayCueDurational {
public:
    std::shared_ptr<const Engine::AudioClip> soundEffect;
    bool isAttachToOwner = true;
    DESCRIBE_DERIVED(GameplayCue, soundEffect, isAttachToOwner)

    std::unique_ptr<GameplayCueDurationalSpec> CreateSpec(const GameplayCueParameters& parameters) const override;
};

/// Shows a copy of a template while its effect is active. On a timeline it needs `ActiveWhenAdded`.
class CueVFX final : public GameplayCueDurational {
public:
    std::shared_ptr<const Engine::Template> VfxPrefab;
    bool IsAttachToTarget = true;
    Vec3 Offset{0};
    /// Degrees; in a flat world only the turn about z shows.
    Vec3 Rotation{0};
    Vec3 Scale{1};
    bool ActiveWhenAdded = false;
    DESCRIBE_DERIVED(GameplayCue, VfxPrefab, IsAttachToTarget, Offset, Rotation, Scale, ActiveWhenAdded)

    std::unique_ptr<GameplayCueDurationalSpec> CreateSpec(const GameplayCueParameters& parameters) const override;
};

} // namespace GAS::Runtime
