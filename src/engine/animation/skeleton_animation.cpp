/*
 * Joins a shared skeleton asset to the state of one object: what each slot shows and what each
 * track plays. Prepare fills that state once, and the calls that change it run Prepare first, so
 * that a later one cannot overwrite them. OnFrame advances the tracks, and Draw turns them into a
 * pose, places the bones and draws the slots in the asset's order. Slots and tracks hold bare
 * pointers into the asset, which _data keeps alive.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/animation/skeleton_pose.h"
#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// No skeleton reaches further than this from its origin, in tiles.
constexpr float Reach = 3;

} // namespace

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data)
{
    // Tracks and slots point into the old asset, so they are emptied before _data gives up what
    // may be its last reference.
    ClearTracks();
    _slots.clear();
    _data = std::move(data);
    _isPrepared = false;
    Tint = Color::White;
    Prepare();
}

void SkeletonAnimation::Prepare()
{
    // Without data the flag stays false, and FindSlot, which reads _data only when prepared, never
    // meets a null pointer.
    if (_isPrepared || !_data)
        return;
    _isPrepared = true;
    // Opacity starts at 1 because the slot's own alpha arrives through the pose; copying it here
    // would count it twice.
    for (const SkeletonData::Slot& slot : _data->Slots)
        _slots.push_back({slot.Picture.get(), {}, 1});

    // Each starts at another point of the clip, or a whole town would swing its axes in step.
    const float phase = static_cast<float>(Node().InstanceNumber() % 13) / 13;
    // Instance 20 starts at 7/13, about 0.54 of the clip. If there is no idle clip, a null one is
    // played and the track shows nothing.
    Track(0).Play(FindClip(IdleClip), {.Loop = true}, phase);
}

float SkeletonAnimation::ClipSeconds(std::string_view name) const
{
    const SkeletonClip* clip = FindClip(name);
    return clip ? clip->Seconds : 0;
}

bool SkeletonAnimation::Play(int track, std::string_view clip, Playback playback)
{
    Prepare();
    const SkeletonClip* found = FindClip(clip);
    if (found)
        Track(track).Play(found, std::move(playback));
    return found != nullptr;
}

void SkeletonAnimation::MixOut(int track, float seconds)
{
    Prepare();
    // The null clip is an entry like any other, so the old clip fades out over the given time
    // instead of vanishing.
    Track(track).Play(nullptr, {.MixSeconds = seconds});
}

void SkeletonAnimation::ClearTracks()
{
    for (SkeletonTrack& track : _tracks)
        track.Reset();
}

std::string_view SkeletonAnimation::CurrentClip(int track) const
{
    // Throws for a track outside the array; a negative number becomes a huge index and is caught
    // as well.
    const SkeletonClip* clip = _tracks.at(static_cast<std::size_t>(track)).Clip();
    return clip ? std::string_view(clip->Name) : std::string_view();
}

std::optional<std::size_t> SkeletonAnimation::FindSlot(std::string_view name) const
{
    return _isPrepared ? _data->FindSlot(name) : std::nullopt;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment)
{
    Prepare();
    const auto index = FindSlot(slot);
    if (!index)
        return false;
    const SkeletonData::Attachment* found = _data->Slots[*index].FindAttachment(attachment);
    _slots[*index].Picture = found ? found->Picture.get() : nullptr;
    // The view refers to the name stored in the asset, not to the caller's text, which may be gone
    // after the call.
    _slots[*index].Attachment = found ? std::string_view(found->Name) : std::string_view();
    return true;
}

bool SkeletonAnimation::SetSlotAlpha(std::string_view slot, float alpha)
{
    Prepare();
    const auto index = FindSlot(slot);
    if (index)
        _slots[*index].Alpha = alpha;
    return index.has_value();
}

std::string_view SkeletonAnimation::AttachmentOf(std::string_view slot) const
{
    const auto index = FindSlot(slot);
    return index ? _slots[*index].Attachment : std::string_view();
}

SkeletonPose SkeletonAnimation::Pose() const
{
    SkeletonPose pose(*_data);
    // Lower tracks go first, since each later one works on the result of those before it.
    for (const SkeletonTrack& track : _tracks)
        track.ApplyTo(pose);
    return pose;
}

void SkeletonAnimation::OnFrame()
{
    const float seconds = Time::Delta();
    for (SkeletonTrack& track : _tracks)
        track.Advance(seconds);
}

void SkeletonAnimation::Draw(DrawList& list)
{
    Affine root = Node().WorldTransform();
    if (_slots.empty() || !list.IsVisible({Vec2(-Reach), Vec2(Reach)}, list.ViewToScreen() * root))
        return;
    // Mirrors the figure about its origin. The box tested above is symmetrical, so that test need
    // not know of the flip.
    if (FlipX)
        root.X = -root.X;

    const SkeletonPose pose = Pose();
    const SkeletonPose::BoneTransforms bones = pose.Place(root);
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const SlotState& slot = _slots[index];
        // The opacities multiply: a tint of 0.5, a slot at 0.5 and a pose at 1 give 0.25.
        const float alpha = Tint.A * slot.Alpha * pose.SlotAlpha(index);
        if (slot.Picture && alpha > 0)
            list.DrawSprite(*slot.Picture, bones[_data->Slots[index].Bone], Tint.WithAlpha(alpha));
    }
}

} // namespace Engine
