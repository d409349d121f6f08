#pragma once

#include "engine/animation/skeleton_data.h"

#include <array>

namespace Engine {

/// Where a skeleton's bones are and how opaque its slots are at one moment. It lives on the stack while the skeleton is
/// being drawn.
class SkeletonPose {
public:
    using BoneTransforms = std::array<Affine, SkeletonData::MaxBones>;

    /// The rest pose.
    explicit SkeletonPose(const SkeletonData& data);

    /// Replaces the bones and slots that the clip names and leaves the others.
    void Apply(const SkeletonClip& clip, float progress);
    void BlendTowards(const SkeletonPose& other, float weight);

    const BonePose& Bone(std::size_t index) const { return _bones[index]; }
    float SlotAlpha(std::size_t index) const { return _alphas[index]; }

    /// For each bone, the mapping from its own space, in world units, to that in which `root` places the skeleton.
    BoneTransforms Place(const Affine& root) const;

private:
    const SkeletonData* _data;
    std::array<BonePose, SkeletonData::MaxBones> _bones;
    std::array<float, SkeletonData::MaxSlots> _alphas{};
};

} // namespace Engine
