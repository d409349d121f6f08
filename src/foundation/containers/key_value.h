/*
 * Keeps two mirrored maps, `keyToValue` and `valueToKey`, and changes them together under one
 * lock. `Add` refuses a key or value already in use, while `AddOrUpdate` may move a key to another
 * value. The plain getters build on the two `TryGet` methods, which copy the result before the
 * lock is released.
 */
#pragma once

#include "engine/core/slot_map.h"
#include "foundation/containers/null_check.h"

#include <fmt/core.h>

#include <mutex>

namespace Velmor::Types {

/// A one-to-one map that is read in both directions. Every operation locks.
template <class TKey, class TValue>
class KeyValue {
public:
    KeyValue() = default;

    /// Throws like `Add` when a value occurs twice.
    explicit KeyValue(const SlotMap<TKey, TValue>& keys)
    {
        for (const auto& [key, value] : keys)
            Add(key, value);
    }

    /// Throws `ArgumentError` when the key or the value is already there.
    void Add(const TKey& key, const TValue& value)
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        // Both sides are checked before either is written, so a refused pair changes nothing.
        if (keyToValue.Contains(key) || valueToKey.Contains(value))
            throw Engine::ArgumentError("Key or value already exists.");
        keyToValue.Add(key, value);
        valueToKey.Add(value, key);
    }

    /// Frees the key's old value. Throws `ArgumentError` when another key holds the new one.
    void AddOrUpdate(const TKey& key, const TValue& value)
    {
        RefuseNull(key, value);
        const std::scoped_lock lock(_lock);
        // A value already held by this same key is accepted, and the pair ends up as it was.
        if (const TKey* holder = valueToKey.Find(value); holder && *holder != key) {
            throw Engine::ArgumentError(
                fmt::format("Value '{}' already associated with key '{}'", TextOf(value), TextOf(*holder)));
        }
        // When key 1 moves from "a" to "b", "a" must leave the reverse map; otherwise
        // `GetKey("a")` would still answer 1 and no other key could take "a".
        if (const TValue* oldValue = keyToValue.Find(key))
            valueToKey.Remove(*oldValue);
        keyToValue[key] = value;
        valueToKey[value] = key;
    }

    /// These four answer the type's default for an absent entry.
    TValue GetValue(const TKey& key) const { return TryGetValueByKey(key).value_or(TValue()); }
    TValue Key2Value(const TKey& key) const { return GetValue(key); }
    TKey GetKey(const TValue& value) const { return TryGetValueByValue(value).value_or(TKey()); }
    TKey Value2Key(const TValue& value) const { return GetKey(value); }

    // An empty result tells an absent key from one that holds the type's default value, which
    // `GetValue` cannot.
    std::optional<TValue> TryGetValueByKey(const TKey& key) const
    {
        RefuseNull(key);
        const std::scoped_lock lock(_lock);
        const TValue* value = keyToValue.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    std::optional<TKey> TryGetValueByValue(const TValue& value) const
    {
        RefuseNull(value);
        const std::scoped_lock lock(_lock);
        const TKey* key = valueToKey.Find(value);
        return key ? std::optional(*key) : std::nullopt;
    }

    bool RemoveByKey(const TKey& key)
    {
        RefuseNull(key);
        const std::scoped_lock lock(_lock);
        const TValue* value = keyToValue.Find(key);
        // `value` points into `keyToValue`, so the reverse entry is removed first, while the
        // pointer is still valid.
        return value && valueToKey.Remove(*value) && keyToValue.Remove(key);
    }

    bool RemoveByValue(const TValue& value)
    {
        RefuseNull(value);
        const std::scoped_lock lock(_lock);
        const TKey* key = valueToKey.Find(value);
        // Mirrors `RemoveByKey`: `key` points into `valueToKey`, so that map is changed last.
        return key && keyToValue.Remove(*key) && valueToKey.Remove(value);
    }

    void Clear()
    {
        const std::scoped_lock lock(_lock);
        keyToValue.Clear();
        valueToKey.Clear();
    }

    std::vector<TKey> Keys() const
    {
        const std::scoped_lock lock(_lock);
        return keyToValue.Keys();
    }

    /// In the order of their keys.
    std::vector<TValue> Values() const
    {
        const std::scoped_lock lock(_lock);
        return keyToValue.Values();
    }

private:
    // A pair in one map must have its reverse in the other.
    SlotMap<TKey, TValue> keyToValue;
    SlotMap<TValue, TKey> valueToKey;
    mutable std::mutex _lock;
};

} // namespace Velmor::Types
