#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace GAS::General {

/// The idle objects of one pool: a lock-free fast slot for the usual fetch, use and return within one step, and a
/// bounded first-in first-out queue behind it. Safe for concurrent use.
template <class T>
class IdleQueue {
public:
    explicit IdleQueue(int maxCapacity) : _items(CheckedCapacity(maxCapacity)) {}
    ~IdleQueue() { delete _fastItem.load(); }

    static std::size_t CheckedCapacity(int maxCapacity)
    {
        if (maxCapacity <= 0)
            throw std::out_of_range("maxCapacity must be greater than 0");
        return static_cast<std::size_t>(maxCapacity);
    }

    /// The object in the fast slot, else the oldest in the queue, else nothing.
    std::unique_ptr<T> Take()
    {
        if (T* fast = _fastItem.exchange(nullptr))
            return std::unique_ptr<T>(fast);

        const std::lock_guard lock(_mutex);
        if (_numItems == 0)
            return nullptr;
        auto oldest = std::move(_items[_head]);
        _head = (_head + 1) % _items.size();
        --_numItems;
        return oldest;
    }

    /// Keeps the object, or hands it back when there is no room.
    std::unique_ptr<T> Keep(std::unique_ptr<T> item)
    {
        T* const offered = item.release();
        T* empty = nullptr;
        if (_fastItem.compare_exchange_strong(empty, offered))
            return nullptr;
        item.reset(offered);

        const std::lock_guard lock(_mutex);
        if (_numItems == _items.size())
            return item;
        _items[(_head + _numItems++) % _items.size()] = std::move(item);
        return nullptr;
    }

private:
    std::atomic<T*> _fastItem = nullptr;
    std::mutex _mutex;
    std::vector<std::unique_ptr<T>> _items; // A ring, so that a steady flow allocates nothing.
    std::size_t _head = 0;
    std::size_t _numItems = 0;
};

} // namespace GAS::General
