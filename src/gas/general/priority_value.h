#pragma once

#include "engine/core/delegate.h"
#include "engine/core/errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace GAS::General {

/// A value decided by the highest-priority entry among named entries, with a default entry beneath them. It may be
/// used from several threads; listeners run inside its lock.
template <class T>
class PriorityValue {
public:
    struct Data {
        std::string Key;
        int Priority = 0;
        T Value{};

        bool operator==(const Data&) const = default;
        std::string ToString() const
        {
            return fmt::format("Data {{ Key = {}, Priority = {}, Value = {} }}", Key, Priority, Value);
        }
    };

    using PostValueChanged = Delegate<void(const T& oldValue, const T& newValue)>;

    static constexpr const char* DefaultKey = "@default";

    Multicast<const T&, const T&> OnPostValueChanged;

    explicit PriorityValue(T defaultValue = {}) : PriorityValue(std::numeric_limits<int>::min(), defaultValue) {}
    PriorityValue(int defaultPriority, T defaultValue)
        : _defaultData{DefaultKey, defaultPriority, std::move(defaultValue)}, _currentData(_defaultData)
    {
    }

    std::string CurrentKey() const { return Read(_currentData.Key); }
    int CurrentPriority() const { return Read(_currentData.Priority); }
    T CurrentValue() const { return Read(_currentData.Value); }
    int DefaultPriority() const { return Read(_defaultData.Priority); }
    T DefaultValue() const { return Read(_defaultData.Value); }

    /// This and the other changing operations return the current value.
    T Add(const std::string& key, int priority, T value)
    {
        const std::lock_guard lock(_lock);
        if (Find(key) != _datas.end())
            throw Engine::ArgumentError("Key " + key + " already exists.");
        return AddOrSet(key, priority, std::move(value));
    }

    T AddOrSet(const std::string& key, int priority, T value)
    {
        const std::lock_guard lock(_lock);
        if (key.find_first_not_of(" \t\n\v\f\r") == key.npos)
            throw Engine::ArgumentError("key must not be blank");

        const auto entry = Find(key);
        if (entry != _datas.end() && entry->Priority == priority) {
            entry->Value = std::move(value);
        } else {
            if (entry != _datas.end())
                _datas.erase(entry);
            Insert(key, priority, std::move(value));
        }
        return Refresh();
    }

    T Remove(const std::string& key)
    {
        const std::lock_guard lock(_lock);
        std::erase_if(_datas, [&](const Data& entry) { return entry.Key == key; });
        return Refresh();
    }

    T RemoveAll()
    {
        const std::lock_guard lock(_lock);
        _datas.clear();
        return Refresh();
    }

    T SetDefault(int priority, T value)
    {
        const std::lock_guard lock(_lock);
        _defaultData = {DefaultKey, priority, std::move(value)};
        return Refresh();
    }

    T SetDefaultPriority(int priority)
    {
        const std::lock_guard lock(_lock);
        return SetDefault(priority, _defaultData.Value);
    }

    T SetDefaultValue(T value)
    {
        const std::lock_guard lock(_lock);
        return SetDefault(_defaultData.Priority, std::move(value));
    }

    void RegisterPostValueChanged(const PostValueChanged& listener)
    {
        const std::lock_guard lock(_lock);
        OnPostValueChanged.Add(listener);
    }

    void UnregisterPostValueChanged(const PostValueChanged& listener)
    {
        const std::lock_guard lock(_lock);
        OnPostValueChanged.Remove(listener);
    }

    /// Drops every entry and listener without telling anybody.
    void Dispose()
    {
        const std::lock_guard lock(_lock);
        OnPostValueChanged.Clear();
        RemoveAll();
    }

private:
    template <class Field>
    Field Read(const Field& field) const
    {
        const std::lock_guard lock(_lock);
        return field;
    }

    auto Find(const std::string& key) { return std::ranges::find(_datas, key, &Data::Key); }

    /// Places the entry after every entry of equal or higher priority.
    void Insert(const std::string& key, int priority, T value)
    {
        const auto lower = std::ranges::find_if(_datas, [&](const Data& entry) { return entry.Priority < priority; });
        _datas.insert(lower, {key, priority, std::move(value)});
    }

    T Refresh()
    {
        const T oldValue = _currentData.Value;
        const bool outranked = !_datas.empty() && _datas.front().Priority > _defaultData.Priority;
        _currentData = outranked ? _datas.front() : _defaultData;
        if (const T newValue = _currentData.Value; !(newValue == oldValue))
            OnPostValueChanged(oldValue, newValue);
        return _currentData.Value;
    }

    std::vector<Data> _datas;
    mutable std::recursive_mutex _lock;
    Data _defaultData;
    Data _currentData;
};

/// One entry of a `PriorityValue` that can be switched on and off. The holder must outlive it.
template <class T>
class PriorityValueToggle {
public:
    PriorityValueToggle(General::PriorityValue<T>* priorityValue, std::string key, int priority, T value,
                        bool enableImmediately)
        : _data{std::move(key), priority, std::move(value)}, _holder(priorityValue)
    {
        SetEnabled(enableImmediately);
    }

    General::PriorityValue<T>* PriorityValue() const { return _holder; }
    const std::string& Key() const { return _data.Key; }
    int Priority() const { return _data.Priority; }
    const T& Value() const { return _data.Value; }
    bool Enabled() const { return _enabled; }

    void SetPriority(int priority) { Replace({_data.Key, priority, _data.Value}); }
    void SetValue(T value) { Replace({_data.Key, _data.Priority, std::move(value)}); }
    void Dispose() { SetEnabled(false); }

    void SetEnabled(bool enabled)
    {
        if (enabled == _enabled)
            return;
        _enabled = enabled;
        if (!enabled && _holder)
            _holder->Remove(_data.Key);
        Publish();
    }

private:
    using Data = typename General::PriorityValue<T>::Data;

    void Replace(Data data)
    {
        if (data == _data)
            return;
        _data = std::move(data);
        Publish();
    }

    void Publish()
    {
        if (_enabled && _holder)
            _holder->AddOrSet(_data.Key, _data.Priority, _data.Value);
    }

    Data _data;
    General::PriorityValue<T>* _holder;
    bool _enabled = false;
};

} // namespace GAS::General
