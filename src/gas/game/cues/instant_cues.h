#pragma once

#include "gas/runtime/cues/gameplay_cue.h"

namespace GAS::GameplayCue::Instant {

namespace Sfx {

/// The sound of a basic attack with the weapon in the owner's hand.
class GCI_CurEquipNormalAttackSound final : public Runtime::GameplayCueInstant {
public:
    std::unique_ptr<Runtime::GameplayCueInstantSpec>
    CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

/// Any sound, by its file name.
class GCI_PlaySfxSound final : public Runtime::GameplayCueInstant {
public:
    std::string sfx;
    DESCRIBE_DERIVED(Runtime::GameplayCue, sfx)

    std::unique_ptr<Runtime::GameplayCueInstantSpec>
    CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

} // namespace Sfx

namespace Font {

/// Floats a healing effect's amount over an owner who is hurt. It does nothing on a timeline.
class GCI_RestoreHealthJumpText final : public Runtime::GameplayCueInstant {
public:
    std::unique_ptr<Runtime::GameplayCueInstantSpec>
    CreateSpec(const Runtime::GameplayCueParameters& parameters) const override;
};

} // namespace Font

} // namespace GAS::GameplayCue::Instant
