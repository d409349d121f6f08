#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"

#include <memory>
#include <optional>

namespace Engine {

class Sprite;

/// A bone's place on its parent, in SVG units with y up and degrees counter-clockwise.
struct BonePose {
    Vec2 At{0};
    float Turn = 0;
    float Scale = 1;
};

/// One named motion of a skeleton.
struct SkeletonClip {
    /// Offsets from the bone's rest pose; `Scale` is a factor.
    struct BoneMotion {
        std::size_t Bone = 0;
        Curve X, Y, Turn, Scale;
        DESCRIBE_FIELDS(X, Y, Turn, Scale)
    };

    struct SlotFade {
        std::size_t Slot = 0;
        Curve Alpha;
    };

    struct Event {
        std::string Name;
        float Progress = 0;
    };

    std::string Name;
    float Seconds = 1;
    std::vector<BoneMotion> Motions;
    std::vector<SlotFade> Fades;
    std::vector<Event> Events;
};

/// A cut-out figure: a tree of bones, the slots on them that show pictures, and the clips that move both. Its source
/// can extend other skeletons; content/skeletons/README.md describes it.
class SkeletonData final : public Asset {
public:
    /// Poses live on the stack, hence the limits.
    static constexpr std::size_t MaxBones = 32;
    static constexpr std::size_t MaxSlots = 32;

    struct Bone {
        std::string Name;
        std::optional<std::size_t> Parent;
        BonePose Rest;
    };

    struct Attachment {
        std::string Name;
        /// None for an item that this figure accepts but does not show.
        std::shared_ptr<const Sprite> Picture;
    };

    struct Slot {
        std::string Name;
        std::size_t Bone = 0;
        float Depth = 0;
        float Alpha = 1;
        /// What the slot shows until it is given an attachment.
        std::shared_ptr<const Sprite> Picture;
        std::vector<Attachment> Attachments;

        const Attachment* FindAttachment(std::string_view name) const;
    };

    float Scale = 1;
    /// Parents come before their children.
    std::vector<Bone> Bones;
    /// Back to front.
    std::vector<Slot> Slots;
    std::vector<SkeletonClip> Clips;

    /// "KuLou/KuLou" means "Assets/ABAssets/Spine/KuLou/KuLou_SkeletonData.asset".
    static std::string AddressOf(std::string_view reference);

    std::optional<std::size_t> FindBone(std::string_view name) const;
    std::optional<std::size_t> FindSlot(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;

    void ReadData(const DataNode& fields, const ReadContext& context);
};

} // namespace Engine
