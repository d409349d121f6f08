#pragma once

#include "gas/general/data_fwd.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GAS::Runtime {

/// A hierarchical name such as "Fight.攻击类型.近战攻击" that marks a state or a kind. Its identity is the hash of the
/// name. The texts are interned, so a tag is copied and compared like a number.
class GameplayTag {
public:
    GameplayTag() : GameplayTag(std::string_view()) {}
    explicit GameplayTag(std::string_view name);
    static GameplayTag FromData(const Engine::DataNode& node, const Engine::ReadContext& context);

    const std::string& Name() const { return _record->Name; }
    const std::string& ShortName() const { return _record->ShortName; }
    std::int32_t HashCode() const { return _hashCode; }
    const std::vector<std::string>& AncestorNames() const { return _record->AncestorNames; }
    const std::vector<std::int32_t>& AncestorHashCodes() const { return _record->AncestorHashCodes; }
    bool Root() const { return _record->AncestorNames.empty(); }

    /// Whether `tag` is this tag or one of its ancestors.
    bool HasTag(const GameplayTag& tag) const;
    bool IsDescendantOf(const GameplayTag& other) const { return other.HasTag(*this); }

    friend bool operator==(const GameplayTag& a, const GameplayTag& b) { return a._hashCode == b._hashCode; }

private:
    struct Record {
        std::string Name;
        std::int32_t HashCode = 0;
        std::string ShortName;
        std::vector<std::string> AncestorNames;
        std::vector<std::int32_t> AncestorHashCodes;
    };

    const Record* _record;
    std::int32_t _hashCode;
};

/// Any run of tags: a set, a vector or an array.
using TagSpan = std::span<const GameplayTag>;

/// The queries over several tags, for every holder of tags that can answer `HasTag`.
template <class Holder>
class TagQueries {
public:
    bool HasAllTags(TagSpan asked) const
    {
        for (const GameplayTag& tag : asked) {
            if (!Holds(tag))
                return false;
        }
        return true;
    }

    bool HasAnyTags(TagSpan asked) const
    {
        for (const GameplayTag& tag : asked) {
            if (Holds(tag))
                return true;
        }
        return false;
    }

    bool HasNoneTags(TagSpan asked) const { return !HasAnyTags(asked); }

private:
    bool Holds(const GameplayTag& tag) const { return static_cast<const Holder*>(this)->HasTag(tag); }
};

/// A list of tags that is only read once it is built.
class GameplayTagSet : public TagQueries<GameplayTagSet> {
public:
    std::vector<GameplayTag> Tags;

    GameplayTagSet() = default;
    GameplayTagSet(std::vector<GameplayTag> tags) : Tags(std::move(tags)) {}
    GameplayTagSet(std::initializer_list<GameplayTag> tags) : Tags(tags) {}
    explicit GameplayTagSet(const std::vector<std::string>& tagNames);

    bool Empty() const { return Tags.empty(); }
    bool HasTag(const GameplayTag& tag) const;
    operator TagSpan() const { return Tags; }
};

/// A changing list of tags, no two of them equal.
class GameplayTagContainer : public GameplayTagSet {
public:
    explicit GameplayTagContainer(TagSpan tags = {}) { AddTag(tags); }

    void AddTag(const GameplayTag& tag);
    void AddTag(TagSpan tags);
    void RemoveTag(const GameplayTag& tag);
    void RemoveTag(TagSpan tags);
};

class TagHelper {
public:
    /// The tags ordered by name.
    static std::vector<GameplayTag> Sort(TagSpan tags);
    /// Whether the list holds exactly this tag; a parent or a child does not count.
    static bool IsTagInList(const GameplayTag& tag, TagSpan tags);
};

} // namespace GAS::Runtime
