/*
 * Stores each pair twice, in `keyToValues` and in `valueToKeys`, so that a lookup from either side
 * is direct. Methods that write change both maps under one hold of the lock. Lookups of related
 * items go through `Related` and removals through `Unlink`. The mutex is not recursive, so methods
 * built on other locking methods, such as `Merge` and `ToString`, must not take it themselves.
 */
#pragma once

#include "engine/core/slot_map.h"
#include "foundation/containers/null_check.h"

#include <fmt/core.h>

#include <mutex>

namespace Velmor::Types {

/// A many-to-many relation kept in both directions. Reads hand out copies. The lock is taken for one pair at a time,
/// so two maps can merge into each other without a deadlock.
template <class TKey, class TValue>
class BiMultiMap {
public:
    void Add(const TKey& key, const TValue& value)
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        keyToValues[key].Add(value);
        valueToKeys[value].Add(key);
    }

    bool Remove(const TKey& key, const TValue& value)
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        // The second direction is touched only when the first held the pair, so removing an absent
        // pair answers false and changes nothing.
        return Unlink(keyToValues, key, value) && Unlink(valueToKeys, value, key);
    }

    // Works on a copy of the values, so a pair that another thread adds under this key meanwhile
    // can stay.
    void RemoveKey(const TKey& key) { RemoveRange(key, GetValues(key)); }

    void RemoveValue(const TValue& value)
    {
        for (const TKey& key : GetKeys(value))
            Remove(key, value);
    }

    void AddRange(const TKey& key, const std::vector<TValue>& values)
    {
        // A null value throws part of the way through, and the pairs added before it stay.
        for (const TValue& value : values)
            Add(key, value);
    }

    void RemoveRange(const TKey& key, const std::vector<TValue>& values)
    {
        for (const TValue& value : values)
            Remove(key, value);
    }

    void Merge(const BiMultiMap& other)
    {
        // The copy is complete and the other map's lock is free before the first `Add`, so a map
        // can also merge with itself.
        for (const auto& [key, value] : other.GetAllEntries())
            Add(key, value);
    }

    void Clear()
    {
        const std::scoped_lock lock(_lock);
        keyToValues.Clear();
        valueToKeys.Clear();
    }

    std::vector<TValue> GetValues(const TKey& key) const { return Related(keyToValues, key); }
    std::vector<TKey> GetKeys(const TValue& value) const { return Related(valueToKeys, value); }

    bool ContainsKey(const TKey& key) const
    {
        RefuseNull(key);
        const std::scoped_lock lock(_lock);
        return keyToValues.Contains(key);
    }

    bool ContainsValue(const TValue& value) const
    {
        RefuseNull(value);
        const std::scoped_lock lock(_lock);
        return valueToKeys.Contains(value);
    }

    bool Contains(const TKey& key, const TValue& value) const
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        const auto* values = keyToValues.Find(key);
        return values && values->Contains(value);
    }

    /// The number of pairs.
    int Count() const
    {
        const std::scoped_lock lock(_lock);
        int count = 0;
        // With "a" related to 1 and 2, and "b" to 1, this gives 3, while `UniqueKeyCount` and
        // `UniqueValueCount` both give 2.
        for (const auto& [key, values] : keyToValues)
            count += values.Count();
        return count;
    }

    int UniqueKeyCount() const
    {
        const std::scoped_lock lock(_lock);
        return keyToValues.Count();
    }

    int UniqueValueCount() const
    {
        const std::scoped_lock lock(_lock);
        return valueToKeys.Count();
    }

    std::vector<TKey> Keys() const
    {
        const std::scoped_lock lock(_lock);
        return keyToValues.Keys();
    }

    std::vector<TValue> Values() const
    {
        const std::scoped_lock lock(_lock);
        // The reverse map's keys are the distinct values, so a value shared by several keys is
        // listed once.
        return valueToKeys.Keys();
    }

    std::vector<std::pair<TKey, TValue>> GetAllEntries() const
    {
        const std::scoped_lock lock(_lock);
        std::vector<std::pair<TKey, TValue>> entries;
        for (const auto& [key, values] : keyToValues) {
            for (const TValue& value : values)
                entries.emplace_back(key, value);
        }
        return entries;
    }

    /// One line, "key : value", for each pair.
    std::string ToString() const
    {
        std::string text;
        for (const auto& [key, value] : GetAllEntries())
            text += fmt::format("{}{} : {}", text.empty() ? "" : "\n", TextOf(key), TextOf(value));
        return text;
    }

private:
    template <class From, class To>
    static bool Unlink(SlotMap<From, SlotSet<To>>& direction, const From& from, const To& to)
    {
        SlotSet<To>* related = direction.Find(from);
        if (!related || !related->Remove(to))
            return false;
        // An emptied set must go, because `ContainsKey`, `Keys` and the unique counts look only at
        // whether an entry exists.
        if (related->empty())
            direction.Remove(from);
        return true;
    }

    template <class From, class To>
    std::vector<To> Related(const SlotMap<From, SlotSet<To>>& direction, const From& from) const
    {
        // A null is refused with an exception, while an unknown item gives an empty list.
        RefuseNull(from);
        const std::scoped_lock lock(_lock);
        const SlotSet<To>* related = direction.Find(from);
        return related ? related->ToVector() : std::vector<To>();
    }

    SlotMap<TKey, SlotSet<TValue>> keyToValues;
    SlotMap<TValue, SlotSet<TKey>> valueToKeys;
    // Mutable so that the const reads can lock it too.
    mutable std::mutex _lock;
};

} // namespace Velmor::Types
