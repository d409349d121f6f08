/*
 * Stores entries in slots that are reached in two ways: by key, through hash buckets whose chains
 * run over slot numbers, and by walking the numbers themselves. `Emplace` fills a freed slot or
 * the next unused one and links it into its bucket; `Remove` unlinks it and puts its number on the
 * free list. Between calls, a slot below `_used` is either filled or on that list, and the slots
 * from `_used` on are empty. `SlotMap` and `SlotSet` make the check for a taken key that `Emplace`
 * relies on.
 */
#pragma once

#include "engine/core/errors.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Hashes strings, two-part vectors, pairs, types with a `Hash()` and whatever the standard library knows.
template <class Key>
std::size_t HashOf(const Key& key)
{
    // The first form that compiles wins, so a type's own `Hash()` goes before its parts. The
    // factor makes the order of the parts count: where `std::hash` returns whole numbers
    // unchanged, (1, 2) gives 8193 and (2, 1) gives 16383.
    if constexpr (requires { key.Hash(); })
        return key.Hash();
    else if constexpr (requires { key.x + key.y; })
        return HashOf(key.x) * 8191 + HashOf(key.y);
    else if constexpr (requires { key.first, key.second; })
        return HashOf(key.first) * 8191 + HashOf(key.second);
    else
        return std::hash<Key>()(key);
}

/// What `SlotMap` and `SlotSet` share: a hash table whose entries sit in numbered slots. A walk goes by slot, so it
/// sees insertion order, except that a new entry takes the slot most recently freed. Entries never move, a freed
/// slot keeps its memory, and adding or removing during a walk is safe.
template <class Key, class Entry>
class SlotTable {
    struct Slot {
        std::optional<Entry> Content;
        // Kept so that growing need not hash again and a search compares keys only when the hashes
        // agree.
        std::size_t Hash = 0;
        int Next = -1;
    };

public:
    /// String keys are looked up without making a string.
    using KeyView = std::conditional_t<std::same_as<Key, std::string>, std::string_view, const Key&>;
    using value_type = Entry;

    template <class Visible>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Visible>;
        using difference_type = std::ptrdiff_t;
        using pointer = Visible*;
        using reference = Visible&;

        Iterator() = default;
        explicit Iterator(const SlotTable* table) : _table(table) { Settle(); }

        Visible& operator*() const { return *_table->_slots[_index]->Content; }
        Visible* operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++_index;
            Settle();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        bool operator==(const Iterator&) const = default;

    private:
        // Skips freed slots. A walk that runs out turns into the default iterator, which is what
        // `end()` returns. `_used` is read anew at each step, so entries added in higher slots
        // during the walk are still visited.
        void Settle()
        {
            while (_index < _table->_used && !_table->_slots[_index]->Content)
                ++_index;
            if (_index >= _table->_used)
                *this = {};
        }

        const SlotTable* _table = nullptr;
        std::size_t _index = 0;
    };

    SlotTable() = default;
    // Entries are placed in walk order, which closes gaps: slots holding A, nothing and C become A
    // and C in the copy.
    SlotTable(const SlotTable& other)
    {
        for (const Entry& entry : other)
            Emplace(KeyOf(entry), entry);
    }
    SlotTable(SlotTable&& other) noexcept { Swap(other); }
    SlotTable& operator=(SlotTable other) noexcept
    {
        Swap(other);
        return *this;
    }

    Iterator<Entry> begin() { return Iterator<Entry>(this); }
    Iterator<Entry> end() { return {}; }
    Iterator<const Entry> begin() const { return Iterator<const Entry>(this); }
    Iterator<const Entry> end() const { return {}; }
    std::size_t size() const { return _used - _free.size(); }
    bool empty() const { return size() == 0; }

    int Count() const { return static_cast<int>(size()); }
    bool Contains(KeyView key) const { return Lookup(key) != nullptr; }

    bool Remove(KeyView key)
    {
        // Also keeps the `%` below from dividing by zero, since there are no buckets before the
        // first entry.
        if (empty())
            return false;
        const std::size_t hash = HashOf(key);
        // `link` is the bucket's head or the `Next` of the slot before, so a single write unlinks
        // the entry in either case.
        for (int* link = &_buckets[hash % _buckets.size()]; *link >= 0; link = &_slots[*link]->Next) {
            Slot& slot = *_slots[*link];
            if (slot.Hash == hash && KeyOf(*slot.Content) == key) {
                _free.push_back(std::exchange(*link, slot.Next));
                // The entry dies only once the table is whole again: its destructor may come back here.
                [[maybe_unused]] const Entry removed = std::move(*slot.Content);
                slot.Content.reset();
                return true;
            }
        }
        return false;
    }

    // Empties the chains and counts first, so a destructor that looks up a key finds an empty
    // table. The slots stay allocated and fill again from 0.
    void Clear()
    {
        std::fill(_buckets.begin(), _buckets.end(), -1);
        _free.clear();
        for (std::size_t i = 0, used = std::exchange(_used, 0); i < used; ++i)
            _slots[i]->Content.reset();
    }

protected:
    Entry* Lookup(KeyView key) const
    {
        if (empty())
            return nullptr;
        const std::size_t hash = HashOf(key);
        for (int i = _buckets[hash % _buckets.size()]; i >= 0; i = _slots[i]->Next) {
            if (_slots[i]->Hash == hash && KeyOf(*_slots[i]->Content) == key)
                return &*_slots[i]->Content;
        }
        return nullptr;
    }

    /// The key must be absent.
    template <class... Parts>
    Entry& Emplace(KeyView key, Parts&&... parts)
    {
        if (_free.empty() && _used == _slots.size())
            Grow();
        // The slot freed last is taken first: after adding A, B and C and removing A, adding D
        // makes the walk D, B, C.
        const int index = _free.empty() ? static_cast<int>(_used) : _free.back();
        Slot& slot = *_slots[index];
        slot.Hash = HashOf(key);
        slot.Content.emplace(std::forward<Parts>(parts)...);
        // Counted only once the entry is built; if its constructor throws, the slot stays
        // available.
        if (_free.empty())
            ++_used;
        else
            _free.pop_back();
        Link(index);
        return *slot.Content;
    }

    // The leading space belongs to the message: " 'hp'" for a string, " 7" for a whole number,
    // nothing for other keys.
    static std::string Describe(KeyView key)
    {
        if constexpr (std::same_as<Key, std::string>)
            return " '" + std::string(key) + "'";
        else if constexpr (std::integral<Key>)
            return " " + std::to_string(key);
        else
            return "";
    }

private:
    static const Key& KeyOf(const Entry& entry)
    {
        if constexpr (std::same_as<Key, Entry>)
            return entry;
        else
            return entry.first;
    }

    void Link(int index)
    {
        _slots[index]->Next = std::exchange(_buckets[_slots[index]->Hash % _buckets.size()], index);
    }

    // Called only when every slot is filled, so relinking all below `_used` meets no empty one.
    // `Emplace` links the new slot afterwards.
    void Grow()
    {
        _slots.push_back(std::make_unique<Slot>());
        if (_slots.size() <= _buckets.size())
            return;
        // Keeps at least one bucket per slot: the first slot makes 7 buckets, the eighth 21, the
        // 22nd 49.
        _buckets.assign(_slots.size() * 2 + 5, -1);
        for (std::size_t i = 0; i < _used; ++i)
            Link(static_cast<int>(i));
    }

    void Swap(SlotTable& other) noexcept
    {
        _slots.swap(other._slots);
        _buckets.swap(other._buckets);
        _free.swap(other._free);
        std::swap(_used, other._used);
    }

    // Each slot has its own allocation, so a reference to an entry outlasts growth and ends when
    // the entry is removed.
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<int> _buckets;
    std::vector<int> _free;
    // Counts freed slots too, which `size()` subtracts: 5 used with 2 free hold 3 entries.
    std::size_t _used = 0;
};

/// A map that enumerates in slot order. Use it wherever a walk can decide anything.
template <class Key, class Value>
class SlotMap : public SlotTable<Key, std::pair<const Key, Value>> {
    using Table = SlotTable<Key, std::pair<const Key, Value>>;

public:
    using KeyView = typename Table::KeyView;

    SlotMap() = default;
    // Goes through `Add`, so a repeated key throws.
    SlotMap(std::initializer_list<std::pair<const Key, Value>> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    /// The value, or null.
    Value* Find(KeyView key)
    {
        auto* entry = this->Lookup(key);
        return entry ? &entry->second : nullptr;
    }
    const Value* Find(KeyView key) const { return const_cast<SlotMap*>(this)->Find(key); }

    /// Throws `KeyNotFoundError`.
    Value& At(KeyView key)
    {
        if (Value* value = Find(key))
            return *value;
        throw KeyNotFoundError("no entry under the key" + Table::Describe(key));
    }
    const Value& At(KeyView key) const { return const_cast<SlotMap*>(this)->At(key); }

    // Returns by value, because `fallback` dies with the call.
    Value GetOr(KeyView key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Makes the entry when it is absent.
    Value& operator[](KeyView key)
    {
        Value* value = Find(key);
        return value ? *value : this->Emplace(key, Key(key), Value()).second;
    }

    /// Throws `ArgumentError` when the key is taken.
    Value& Add(KeyView key, Value value)
    {
        if (this->Contains(key))
            throw ArgumentError("duplicate key" + Table::Describe(key));
        return this->Emplace(key, Key(key), std::move(value)).second;
    }

    // `value` is taken over before the check, so an argument passed by move is spent even when the
    // answer is false.
    bool TryAdd(KeyView key, Value value)
    {
        if (this->Contains(key))
            return false;
        this->Emplace(key, Key(key), std::move(value));
        return true;
    }

    // Copies in slot order, so the keys line up with `Values()` as long as the map does not change
    // between the calls.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }
};

/// A set that enumerates in slot order.
template <class Key>
class SlotSet : public SlotTable<Key, Key> {
public:
    SlotSet() = default;
    // Repeated keys are dropped: {1, 2, 1} keeps two.
    SlotSet(std::initializer_list<Key> keys)
    {
        for (const Key& key : keys)
            Add(key);
    }

    /// Answers whether the key is new.
    bool Add(typename SlotTable<Key, Key>::KeyView key)
    {
        if (this->Contains(key))
            return false;
        this->Emplace(key, Key(key));
        return true;
    }

    std::vector<Key> ToVector() const { return {this->begin(), this->end()}; }
};

} // namespace Engine

using Engine::SlotMap;
using Engine::SlotSet;
