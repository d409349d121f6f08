/*
 * Holds a pose as values relative to each bone's parent, starting from rest, and lets clips
 * replace or blend them. Only Place chains them into transforms, so blending works on positions,
 * turns and scales, not on matrices.
 */
#include "engine/animation/skeleton_pose.h"

#include "engine/render/sprite.h"

namespace Engine {

// Keeps a pointer to the data, which must outlive the pose.
SkeletonPose::SkeletonPose(const SkeletonData& data) : _data(&data)
{
    for (std::size_t bone = 0; bone < data.Bones.size(); ++bone)
        _bones[bone] = data.Bones[bone].Rest;
    for (std::size_t slot = 0; slot < data.Slots.size(); ++slot)
        _alphas[slot] = data.Slots[slot].Alpha;
}

void SkeletonPose::Apply(const SkeletonClip& clip, float progress)
{
    for (const SkeletonClip::BoneMotion& motion : clip.Motions) {
        // Measured from rest, not from the current pose, so a higher track replaces a lower one
        // instead of adding to it. A rest turn of 10 and a curve value of 5 give 15.
        const BonePose& rest = _data->Bones[motion.Bone].Rest;
        _bones[motion.Bone] = {.At = rest.At + Vec2(motion.X.At(progress), motion.Y.At(progress)),
                               .Turn = rest.Turn + motion.Turn.At(progress),
                               .Scale = rest.Scale * motion.Scale.At(progress, 1)};
    }
    // A fade sets the opacity outright; the slot's own alpha is not a factor in it.
    for (const SkeletonClip::SlotFade& fade : clip.Fades)
        _alphas[fade.Slot] = fade.Alpha.At(progress);
}

// Weight 0 keeps this pose and 1 gives the other. Both must come from the same skeleton, as
// entries are matched by index.
void SkeletonPose::BlendTowards(const SkeletonPose& other, float weight)
{
    for (std::size_t bone = 0; bone < _data->Bones.size(); ++bone) {
        BonePose& own = _bones[bone];
        const BonePose& goal = other._bones[bone];
        own = {Lerp(own.At, goal.At, weight), Lerp(own.Turn, goal.Turn, weight), Lerp(own.Scale, goal.Scale, weight)};
    }
    for (std::size_t slot = 0; slot < _data->Slots.size(); ++slot)
        _alphas[slot] = Lerp(_alphas[slot], other._alphas[slot], weight);
}

SkeletonPose::BoneTransforms SkeletonPose::Place(const Affine& root) const
{
    const Affine scaledRoot = root * Affine{.X = {_data->Scale, 0}, .Y = {0, _data->Scale}};
    BoneTransforms placed;
    // One pass is enough, because a parent stands before its children and is already placed.
    for (std::size_t bone = 0; bone < _data->Bones.size(); ++bone) {
        const BonePose& pose = _bones[bone];
        const auto parent = _data->Bones[bone].Parent;
        const Affine local = Affine::From(pose.At / SpriteUnitsPerWorldUnit, pose.Turn, Vec2(pose.Scale));
        placed[bone] = (parent ? placed[*parent] : scaledRoot) * local;
    }
    return placed;
}

} // namespace Engine
