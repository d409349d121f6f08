#pragma once

#include "gas/runtime/attributes/attribute_key.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace GAS::Runtime {

/// A few numbers by key, in insertion order. Clearing keeps the storage, so a pooled owner allocates only once.
template <class Key>
class ValueMap {
public:
    void Set(const Key& key, float value)
    {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        if (found == _entries.end())
            _entries.emplace_back(key, value);
        else
            found->second = value;
    }

    std::optional<float> Find(const Key& key) const
    {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? std::nullopt : std::optional(found->second);
    }

    bool Remove(const Key& key)
    {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    using Entry = std::pair<Key, float>;

    std::vector<Entry> _entries;
};

/// The current values that attributes had at one moment.
using AttributeSnapshot = ValueMap<AttributeKey>;

} // namespace GAS::Runtime
