#pragma once

#include "gas/general/entity_ref.h"
#include "gas/general/i_pool.h"
#include "gas/general/idle_queue.h"

#include <concepts>
#include <utility>

namespace GAS::General {

/// The process-wide pool of idle objects, one per type. It never resets an object: whoever recycles one has emptied
/// it first, so an idle object holds nothing of the application that used it.
class ObjectPool {
public:
    static constexpr int Capacity = 1024;

    template <class T>
    class Pool {
    public:
        explicit Pool(int maxCapacity) : _idle(maxCapacity) {}

        std::unique_ptr<T> Get()
        {
            if (auto idle = _idle.Take())
                return idle;
            const std::lock_guard lock(_spareMutex);
            if (_spare.empty())
                return std::make_unique<T>();
            auto spare = std::move(_spare.back());
            _spare.pop_back();
            return spare;
        }

        void Return(std::unique_ptr<T> object)
        {
            auto surplus = _idle.Keep(std::move(object));
            // A stale EntityRef still reads its entity's id, so an entity is never freed.
            if (surplus && std::derived_from<T, Runtime::IEntity>) {
                const std::lock_guard lock(_spareMutex);
                _spare.push_back(std::move(surplus));
            }
        }

    private:
        IdleQueue<T> _idle;
        std::mutex _spareMutex;
        std::vector<std::unique_ptr<T>> _spare;
    };

    template <class T>
    static Pool<T>& GetPool()
    {
        // Never destroyed: objects are still recycled while the process shuts down.
        static auto& pool = *new Pool<T>(Capacity);
        return pool;
    }

    /// Lends an object; the caller gives it back with `Recycle`.
    template <class T>
    static T* Fetch()
    {
        T* object = GetPool<T>().Get().release();
        if constexpr (std::derived_from<T, IPool>)
            object->IsFromPool = true;
        return object;
    }

    template <class T>
    static void Recycle(T* object)
    {
        if constexpr (std::derived_from<T, IPool>) {
            if (!std::exchange(object->IsFromPool, false))
                return;
        }
        GetPool<T>().Return(std::unique_ptr<T>(object));
    }
};

/// A list borrowed from the pool for the length of a scope, for walking something that the walk itself may change.
template <class T>
class ScratchList {
public:
    ScratchList() : _items(ObjectPool::Fetch<std::vector<T>>()) {}
    explicit ScratchList(const std::vector<T>& original) : ScratchList() { *_items = original; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList()
    {
        _items->clear();
        ObjectPool::Recycle(_items);
    }

    void Add(T item) { _items->push_back(std::move(item)); }
    std::vector<T>& Items() { return *_items; }
    auto begin() const { return _items->cbegin(); }
    auto end() const { return _items->cend(); }

private:
    std::vector<T>* _items;
};

} // namespace GAS::General
