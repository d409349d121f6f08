#pragma once

#include "engine/core/slot_map.h"
#include "foundation/containers/null_check.h"

#include <fmt/core.h>

#include <mutex>

namespace Velmor::Types {

/// Relates each key to a set of values and each value back to its one key; adding a value under another key moves it.
/// A key exists only while it has values. Every operation locks, but the `Raw` views are not guarded afterwards.
template <class TKey, class TValue>
class OneToManyMap {
public:
    using ValueSet = SlotSet<TValue>;

    /// The keys of a map as they are at any moment, without a copy.
    template <class Map>
    class KeyView {
    public:
        struct Iterator {
            decltype(std::declval<const Map&>().begin()) Entry;

            const auto& operator*() const { return Entry->first; }
            void operator++() { ++Entry; }
            bool operator==(const Iterator&) const = default;
        };

        explicit KeyView(const Map& map) : _map(&map) {}

        Iterator begin() const { return {_map->begin()}; }
        Iterator end() const { return {_map->end()}; }
        std::size_t size() const { return _map->size(); }

    private:
        const Map* _map;
    };

    void Add(const TKey& key, const TValue& value)
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        if (const TKey* oldKey = _valueToKey.Find(value))
            RemoveFromSet(*oldKey, value);
        std::shared_ptr<ValueSet>& values = _keyToValues[key];
        if (!values)
            values = std::make_shared<ValueSet>();
        values->Add(value);
        _valueToKey[value] = key;
    }

    /// False, and nothing changes, unless the key holds the value.
    bool Remove(const TKey& key, const TValue& value)
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        return RemoveFromSet(key, value) && _valueToKey.Remove(value);
    }

    void RemoveKey(const TKey& key)
    {
        RefuseNull(key);
        const std::scoped_lock lock(_lock);
        if (const auto values = _keyToValues.GetOr(key)) {
            _keyToValues.Remove(key);
            for (const TValue& value : *values)
                _valueToKey.Remove(value);
        }
    }

    void AddRange(const TKey& key, const std::vector<TValue>& values)
    {
        for (const TValue& value : values)
            Add(key, value);
    }

    void RemoveRange(const TKey& key, const std::vector<TValue>& values)
    {
        for (const TValue& value : values)
            Remove(key, value);
    }

    void Clear()
    {
        const std::scoped_lock lock(_lock);
        _keyToValues.Clear();
        _valueToKey.Clear();
    }

    /// Empty for an absent key.
    std::vector<TValue> GetValues(const TKey& key) const
    {
        RefuseNull(key);
        const std::scoped_lock lock(_lock);
        const auto values = _keyToValues.GetOr(key);
        return values ? values->ToVector() : std::vector<TValue>();
    }

    /// The key's own set, or null. Once the key is dropped, the set no longer follows the map.
    std::shared_ptr<const ValueSet> GetValuesRaw(const TKey& key) const
    {
        RefuseNull(key);
        const std::scoped_lock lock(_lock);
        return _keyToValues.GetOr(key);
    }

    /// `TKey()` for an absent value.
    TKey GetKey(const TValue& value) const
    {
        RefuseNull(value);
        const std::scoped_lock lock(_lock);
        return _valueToKey.GetOr(value);
    }

    bool ContainsKey(const TKey& key) const { return GetValuesRaw(key) != nullptr; }

    bool ContainsValue(const TValue& value) const
    {
        RefuseNull(value);
        const std::scoped_lock lock(_lock);
        return _valueToKey.Contains(value);
    }

    bool Contains(const TKey& key, const TValue& value) const
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        const TKey* holder = _valueToKey.Find(value);
        return holder && *holder == key;
    }

    /// The number of values.
    int Count() const
    {
        const std::scoped_lock lock(_lock);
        return _valueToKey.Count();
    }

    int UniqueKeyCount() const
    {
        const std::scoped_lock lock(_lock);
        return _keyToValues.Count();
    }

    int UniqueValueCount() const { return Count(); }

    std::vector<TKey> GetAllKeys() const
    {
        const std::scoped_lock lock(_lock);
        return _keyToValues.Keys();
    }

    std::vector<TValue> GetAllValues() const
    {
        const std::scoped_lock lock(_lock);
        return _valueToKey.Keys();
    }

    auto GetAllKeysRaw() const { return KeyView<decltype(_keyToValues)>(_keyToValues); }
    auto GetAllValuesRaw() const { return KeyView<decltype(_valueToKey)>(_valueToKey); }

    std::vector<std::pair<TKey, TValue>> GetAllEntries() const
    {
        const std::scoped_lock lock(_lock);
        std::vector<std::pair<TKey, TValue>> entries;
        for (const auto& [key, values] : _keyToValues) {
            for (const TValue& value : *values)
                entries.emplace_back(key, value);
        }
        return entries;
    }

    /// One line, "key => value", for each value.
    std::string ToString() const
    {
        std::string text;
        for (const auto& [key, value] : GetAllEntries())
            text += fmt::format("{}{} => {}", text.empty() ? "" : "\n", TextOf(key), TextOf(value));
        return text;
    }

private:
    bool RemoveFromSet(const TKey& key, const TValue& value)
    {
        const auto values = _keyToValues.GetOr(key);
        if (!values || !values->Remove(value))
            return false;
        if (values->empty())
            _keyToValues.Remove(key);
        return true;
    }

    SlotMap<TKey, std::shared_ptr<ValueSet>> _keyToValues;
    SlotMap<TValue, TKey> _valueToKey;
    mutable std::mutex _lock;
};

} // namespace Velmor::Types
