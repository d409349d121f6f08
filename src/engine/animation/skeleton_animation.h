#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_track.h"
#include "engine/render/drawable.h"

#include <array>

namespace Engine {

/// Plays and shows a skeleton, its origin on the object. Clips play in game time on four tracks, a higher one taking
/// over the bones that its clip names. A frame only moves the tracks' clocks; the pose is worked out when it is drawn.
class SkeletonAnimation final : public Drawable {
public:
    static constexpr int TrackCount = 4;

    /// What a skeleton loops on track 0 when it is loaded, if it has such a clip.
    static constexpr std::string_view IdleClip = "idle";

    Color Tint;
    /// Skeletons are drawn facing right; this turns them to the left.
    bool FlipX = false;

    /// Templates write `Skeleton: KuLou/KuLou`.
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Drawable::VisitFields(self, visit);
        visit("Skeleton", self._data);
        visit("Tint", self.Tint);
        visit("FlipX", self.FlipX);
    }

    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    /// Starts afresh with another skeleton, or with none: tint, slots and tracks are reset, and the idle clip loops.
    void SetData(std::shared_ptr<const SkeletonData> data);

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// 0 for a clip that the skeleton lacks.
    float ClipSeconds(std::string_view name) const;

    /// Answers false, and leaves the track as it was, when the skeleton lacks the clip.
    bool Play(int track, std::string_view clip, Playback playback = {});
    /// Lets the tracks below show through again.
    void MixOut(int track, float seconds);
    void ClearTracks();
    /// The clip that is playing or holding its last pose; empty without one.
    std::string_view CurrentClip(int track) const;
    /// The speed at which that clip plays.
    float TimeScale(int track) const { return _tracks.at(static_cast<std::size_t>(track)).TimeScale(); }

    /// These answer false when there is no such slot. An empty or unknown attachment leaves the slot bare.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    bool SetSlotAlpha(std::string_view slot, float alpha);
    /// The attachment that a slot was given; empty without one.
    std::string_view AttachmentOf(std::string_view slot) const;

    /// What would be drawn now. There must be a skeleton.
    SkeletonPose Pose() const;

    void OnCreated() override { Prepare(); }
    void OnFrame() override;
    void Draw(DrawList& list) override;

private:
    struct SlotState {
        const Sprite* Picture = nullptr;
        std::string_view Attachment;
        float Alpha = 1;
    };

    const SkeletonClip* FindClip(std::string_view name) const { return _data ? _data->FindClip(name) : nullptr; }
    std::optional<std::size_t> FindSlot(std::string_view name) const;
    SkeletonTrack& Track(int index) { return _tracks.at(static_cast<std::size_t>(index)); }
    /// Sets up slots and the idle clip, once. A template's skeleton may be dressed before its object is first active.
    void Prepare();

    std::shared_ptr<const SkeletonData> _data;
    bool _isPrepared = false;
    std::vector<SlotState> _slots;
    std::array<SkeletonTrack, TrackCount> _tracks;
};

} // namespace Engine
