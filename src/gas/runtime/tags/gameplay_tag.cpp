/*
 * Turns dotted names into interned records and answers parent and child questions by comparing
 * hashes. A tag keeps its hash beside the record pointer, so later comparisons touch no strings.
 * Sets and containers build on that: their HasTag accepts a descendant of the asked tag, while
 * adding, removing and list lookups go by exact equality.
 */
#include "gas/runtime/tags/gameplay_tag.h"

#include "engine/core/data_node.h"
#include "gas/general/intern.h"
#include "gas/general/string_hash.h"

#include <algorithm>

namespace GAS::Runtime {

GameplayTag::GameplayTag(std::string_view name)
{
    _record = &General::Intern<Record>(name, [](std::string_view fullName, std::size_t) {
        Record record;
        record.Name = fullName;
        record.HashCode = General::StringHash(fullName);
        std::size_t lastLevel = 0;
        // For "A.B.C" the points at 1 and 3 give the ancestors "A" and "A.B", the root first, and
        // the rest from index 4 becomes the short name "C". A name without a point has no
        // ancestors and is its own short name.
        for (auto point = fullName.find('.'); point != fullName.npos; point = fullName.find('.', lastLevel)) {
            record.AncestorNames.emplace_back(fullName.substr(0, point));
            record.AncestorHashCodes.push_back(General::StringHash(record.AncestorNames.back()));
            lastLevel = point + 1;
        }
        record.ShortName = fullName.substr(lastLevel);
        return record;
    });
    _hashCode = _record->HashCode;
}

GameplayTag GameplayTag::FromData(const Engine::DataNode& node, const Engine::ReadContext&)
{
    return GameplayTag(node.AsText());
}

bool GameplayTag::HasTag(const GameplayTag& tag) const
{
    const auto& ancestors = _record->AncestorHashCodes;
    return *this == tag || std::ranges::find(ancestors, tag._hashCode) != ancestors.end();
}

GameplayTagSet::GameplayTagSet(const std::vector<std::string>& tagNames)
{
    for (const std::string& name : tagNames)
        Tags.emplace_back(name);
}

bool GameplayTagSet::HasTag(const GameplayTag& tag) const
{
    return std::ranges::any_of(Tags, [&](const GameplayTag& held) { return held.HasTag(tag); });
}

void GameplayTagContainer::AddTag(const GameplayTag& tag)
{
    if (!TagHelper::IsTagInList(tag, Tags))
        Tags.push_back(tag);
}

void GameplayTagContainer::AddTag(TagSpan tags)
{
    for (const GameplayTag& tag : tags)
        AddTag(tag);
}

void GameplayTagContainer::RemoveTag(const GameplayTag& tag)
{
    // Compares with a copy, because the argument may refer to an element of Tags, which erasing
    // would overwrite while it is still being compared.
    std::erase(Tags, GameplayTag(tag));
}

void GameplayTagContainer::RemoveTag(TagSpan tags)
{
    // A copy, because the tags to remove may be this container's own.
    for (const GameplayTag& tag : std::vector(tags.begin(), tags.end()))
        RemoveTag(tag);
}

std::vector<GameplayTag> TagHelper::Sort(TagSpan tags)
{
    std::vector sorted(tags.begin(), tags.end());
    std::ranges::stable_sort(sorted, {}, &GameplayTag::Name);
    return sorted;
}

bool TagHelper::IsTagInList(const GameplayTag& tag, TagSpan tags)
{
    return std::ranges::find(tags, tag) != tags.end();
}

} // namespace GAS::Runtime
