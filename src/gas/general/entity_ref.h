#pragma once

#include "engine/core/errors.h"

#include <cstddef>
#include <cstdint>

namespace GAS::Runtime {

/// Hands out the instance ids of all pooled entities: 1, 2, 3 and so on, never the same one twice.
class IdGenerator {
public:
    static std::uint64_t Next()
    {
        static std::uint64_t id = 0;
        return ++id;
    }
};

/// A pooled object that takes a new id for each use. The id is 0 while the object rests in its pool.
class IEntity {
public:
    IEntity(const IEntity&) = delete;
    IEntity& operator=(const IEntity&) = delete;

    std::uint64_t InstanceId() const { return _instanceId; }
    bool IsValid() const { return _instanceId != 0; }

protected:
    IEntity() = default;
    ~IEntity() = default;

    void BeginUse() { _instanceId = IdGenerator::Next(); }
    void EndUse() { _instanceId = 0; }

private:
    std::uint64_t _instanceId = 0;
};

/// A weak reference to one use of a pooled entity. It yields nothing once the entity has gone back to its pool, even
/// if the same object has been fetched again since. The pool never frees an entity, so the test is always safe.
template <class T>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    EntityRef(T* entity) : _instanceId(entity ? entity->InstanceId() : 0), _entity(entity)
    {
        if (entity && _instanceId == 0)
            throw Engine::ArgumentError("EntityRef: Entity must have a valid instance id");
    }

    T* Value() const { return _entity && _entity->InstanceId() == _instanceId ? _entity : nullptr; }
    explicit operator bool() const { return Value() != nullptr; }

    T& operator*() const
    {
        T* entity = Value();
        if (!entity)
            throw Engine::DeadHandleError("EntityRef: the entity has gone back to its pool");
        return *entity;
    }
    T* operator->() const { return &**this; }

    /// The id that the entity had when this reference was made; 0 for an empty reference.
    std::uint64_t Id() const { return _instanceId; }
    friend bool operator==(const EntityRef& a, const EntityRef& b) { return a._instanceId == b._instanceId; }

private:
    std::uint64_t _instanceId = 0;
    T* _entity = nullptr;
};

} // namespace GAS::Runtime
