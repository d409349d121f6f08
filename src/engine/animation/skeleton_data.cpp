/*
 * Reads a skeleton from data into the arrays that poses and drawing index. ReadData merges the
 * source with the skeletons it extends, then converts bones, slots and clips in that order,
 * because slots look up bones by name and clips look up both. Names turn into indices here, so a
 * wrong one fails on loading and applying a clip needs no search. Slots must be sorted before
 * clips are read, as each fade stores a slot index that a later sort would make point elsewhere.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/render/sprite.h"
#include "engine/scene/class_registry.h"

#include <algorithm>

namespace Engine {
namespace {

// A skeleton as it is written. Names stay data nodes, so that a wrong one is reported with its line.

struct BoneSource {
    DataNode Parent;
    Vec2 At{0};
    float Turn = 0;
    float Scale = 1;
    DESCRIBE_FIELDS(Parent, At, Turn, Scale)
};

struct SlotSource {
    DataNode Bone;
    float Depth = 0;
    float Alpha = 1;
    SpriteRef Sprite;
    DataNode Attachments;
    DESCRIBE_FIELDS(Bone, Depth, Alpha, Sprite, Attachments)
};

struct ClipSource {
    float Seconds = 1;
    DataNode Bones, Alphas, Events;
    DESCRIBE_FIELDS(Seconds, Bones, Alphas, Events)
};

struct SkeletonSource {
    DataNode Extends;
    float Scale = 1;
    DataNode Bones, Slots, Clips;
    DESCRIBE_FIELDS(Extends, Scale, Bones, Slots, Clips)
};

// Searches from the front, so the first of several equal names wins. The result points into the
// list and lasts only until the list reallocates.
template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name)
{
    for (const Named& item : list) {
        if (item.Name == name)
            return &item;
    }
    return nullptr;
}

template <class Named>
std::optional<std::size_t> IndexOfNamed(const std::vector<Named>& list, std::string_view name)
{
    const Named* found = FindNamed(list, name);
    // The distance from the start of the array is the index, so the third entry gives 2.
    return found ? std::optional<std::size_t>(found - list.data()) : std::nullopt;
}

// Relies on Fail not returning, since the index is dereferenced right after it.
std::size_t Require(std::optional<std::size_t> index, const DataNode& reference, std::string_view fault)
{
    if (!index)
        reference.Fail(fault);
    return *index;
}

/// Maps merge member by member, except that a clip replaces the inherited one whole.
void Overlay(DataNode& base, const DataNode& changes)
{
    for (const DataNode& member : changes.Items()) {
        DataNode* inherited = base.Find(member.Key());
        // The key tested belongs to the map that holds the member. Clips itself therefore still
        // merges by name, while a clip inside it is replaced: a base with walk and idle, overlaid
        // with a new idle, keeps walk and none of the old idle's fields. Lists and single values
        // are replaced too.
        if (inherited && inherited->IsMap() && member.IsMap() && base.Key() != "Clips")
            Overlay(*inherited, member);
        else
            base.Set(member.Key(), member);
    }
}

/// An ancestor counts only where it is first met; a second visit would undo what was laid over it since.
void MergeWithAncestors(DataNode& merged, const DataNode& source, SlotSet<std::string>& visited)
{
    // Ancestors are laid down in the order written, so a later one overrides an earlier one, and
    // the source itself goes on last and overrides them all.
    for (const DataNode& reference : source["Extends"].AsList()) {
        const std::string address = SkeletonData::AddressOf(reference.AsText());
        if (!Assets().Exists(address))
            reference.Fail("there is no skeleton '" + reference.AsText() + "'");
        // The address is marked before the descent, so skeletons that extend each other cannot
        // recurse without end.
        if (visited.Add(address))
            MergeWithAncestors(merged, Assets().ReadData(address), visited);
    }
    Overlay(merged, source);
}

// Adds a bone after its ancestors, whatever order the data has, and answers its index. A bone that
// a child has already brought in is only looked up.
std::size_t AddBone(SkeletonData& data, const DataNode& bones, const DataNode& node, std::size_t generations = 0)
{
    if (const auto known = data.FindBone(node.Key()))
        return *known;
    // Among n bones, a chain without a loop climbs at most n - 1 times, so a count above n proves
    // a loop.
    if (generations > bones.Items().size())
        node.Fail("the bone is its own ancestor");

    const auto source = FromData<BoneSource>(node);
    std::optional<std::size_t> parent;
    if (!source.Parent.IsNull()) {
        const DataNode* parentNode = bones.Find(source.Parent.AsText());
        if (!parentNode)
            source.Parent.Fail("no such bone");
        // Must come before the push below, so that the parent gets the lower index: a hand written
        // before its arm still ends up as arm 0, hand 1.
        parent = AddBone(data, bones, *parentNode, generations + 1);
    }
    data.Bones.push_back({node.Key(), parent, {source.At, source.Turn, source.Scale}});
    return data.Bones.size() - 1;
}

SkeletonData::Slot ReadSlot(const SkeletonData& data, const DataNode& node)
{
    const auto source = FromData<SlotSource>(node);
    const std::size_t bone = Require(data.FindBone(node.At("Bone").AsText()), source.Bone, "no such bone");
    SkeletonData::Slot slot{node.Key(), bone, source.Depth, source.Alpha, source.Sprite, {}};
    for (const DataNode& attachment : source.Attachments.Items())
        slot.Attachments.push_back({attachment.Key(), FromData<SpriteRef>(attachment)});
    return slot;
}

SkeletonClip ReadClip(const SkeletonData& data, const DataNode& node)
{
    const auto source = FromData<ClipSource>(node);
    // Tracks divide by this length to turn seconds into progress.
    if (source.Seconds <= 0)
        node.Fail("a clip needs a length");

    SkeletonClip clip;
    clip.Name = node.Key();
    clip.Seconds = source.Seconds;
    for (const DataNode& motion : source.Bones.Items()) {
        clip.Motions.push_back(FromData<SkeletonClip::BoneMotion>(motion));
        // The bone is not among the described fields that the line above reads; it comes from the
        // key of the entry.
        clip.Motions.back().Bone = Require(data.FindBone(motion.Key()), motion, "no such bone");
    }
    for (const DataNode& fade : source.Alphas.Items())
        clip.Fades.push_back({Require(data.FindSlot(fade.Key()), fade, "no such slot"), FromData<Curve>(fade)});
    for (const DataNode& event : source.Events.Items())
        clip.Events.push_back({event.Key(), event.AsFloat()});
    return clip;
}

} // namespace

const SkeletonData::Attachment* SkeletonData::Slot::FindAttachment(std::string_view name) const
{
    return FindNamed(Attachments, name);
}

std::string SkeletonData::AddressOf(std::string_view reference)
{
    return std::string(AssetRoot) + "Spine/" + std::string(reference) + "_SkeletonData.asset";
}

std::optional<std::size_t> SkeletonData::FindBone(std::string_view name) const
{
    return IndexOfNamed(Bones, name);
}

std::optional<std::size_t> SkeletonData::FindSlot(std::string_view name) const
{
    return IndexOfNamed(Slots, name);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const
{
    return FindNamed(Clips, name);
}

// Appends to Bones, Slots and Clips without clearing them, so it expects an object that has not
// been read into yet.
void SkeletonData::ReadData(const DataNode& fields, const ReadContext&)
{
    DataNode merged;
    SlotSet<std::string> visited;
    MergeWithAncestors(merged, fields, visited);
    const auto source = FromData<SkeletonSource>(merged);
    // Counted after the merge, because inherited bones and slots also take room in a pose's fixed
    // arrays. Exactly 32 of either still passes.
    if (source.Bones.Items().size() > MaxBones || source.Slots.Items().size() > MaxSlots)
        fields.Fail("too many bones or slots");

    Scale = source.Scale;
    for (const DataNode& bone : source.Bones.Items())
        AddBone(*this, source.Bones, bone);
    for (const DataNode& slot : source.Slots.Items())
        Slots.push_back(ReadSlot(*this, slot));
    // Lower depths are drawn first. The sort is stable, so equal depths keep their written order:
    // a, b, c at 1, 0, 1 become b, a, c.
    std::ranges::stable_sort(Slots, {}, &Slot::Depth);
    for (const DataNode& clip : source.Clips.Items())
        Clips.push_back(ReadClip(*this, clip));
}

} // namespace Engine
