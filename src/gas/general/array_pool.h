#pragma once

#include "engine/core/log.h"
#include "gas/general/idle_queue.h"

#include <map>

namespace GAS::General {

/// Idle arrays, pooled by length. A reused array keeps the elements of its last use. Safe for concurrent use.
template <class T>
class ArrayPool {
public:
    using Array = std::unique_ptr<std::vector<T>>;

    /// The arrays of one length.
    class Pool {
    public:
        Pool(int arrayLength, int maxCapacity) : _arrayLength(arrayLength), _idle(maxCapacity)
        {
            if (arrayLength < 0)
                throw std::out_of_range("arrayLength must be greater than or equal to 0");
        }

        Array Get()
        {
            Array idle = _idle.Take();
            return idle ? std::move(idle) : std::make_unique<std::vector<T>>(_arrayLength);
        }

        void Return(Array array)
        {
            if (std::ssize(*array) != _arrayLength)
                Log::Warning("Array length({0}) not match({1})", array->size(), _arrayLength);
            else
                _idle.Keep(std::move(array));
        }

    private:
        int _arrayLength;
        IdleQueue<std::vector<T>> _idle;
    };

    explicit ArrayPool(int maxCapacity) : _maxCapacity(maxCapacity) { IdleQueue<T>::CheckedCapacity(maxCapacity); }

    Array Fetch(int length)
    {
        const std::lock_guard lock(_mutex);
        const auto pool = _items.find(length);
        return pool != _items.end() ? pool->second.Get() : std::make_unique<std::vector<T>>(length);
    }

    void Recycle(Array array)
    {
        if (!array)
            return;
        const int length = static_cast<int>(array->size());
        const std::lock_guard lock(_mutex);
        _items.try_emplace(length, length, _maxCapacity).first->second.Return(std::move(array));
    }

private:
    int _maxCapacity;
    std::mutex _mutex;
    std::map<int, Pool> _items;
};

} // namespace GAS::General
