#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Object;

/// A slot and the generation it had when taken: tells whether something is still there, without touching it.
/// Tasks, tweens and delegates are bound to one. Objects, handles and life handles all convert to it.
class Lifetime {
public:
    /// Over from the start.
    constexpr Lifetime() = default;
    Lifetime(const Object& object);
    Lifetime(const Object* object);

    /// Never ends: for work that belongs to the application.
    static constexpr Lifetime Application() { return {1, 1}; }

    bool IsAlive() const { return _generations[_slot] == _generation; }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Lifetime&) const = default;
    std::size_t Hash() const { return _slot * 0x9e3779b1ULL + _generation; }

private:
    friend class Object;

    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
    static Lifetime Begin();
    void End() const;

    static const std::uint32_t* _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that can be referred to weakly: scene objects, components, and any plain class that wants
/// handles, delegates or tasks bound to it. A copy is a new object. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    /// Lasts until the object is destroyed.
    Lifetime Existence() const { return Open(_existence); }
    /// Lasts until the next `EndLife`.
    Lifetime CurrentLife() const { return Open(_life); }
    /// Ends all life handles taken so far, and whatever is bound to them.
    void EndLife();

protected:
    /// Ends all handles for good, ahead of the destructor.
    void Expire();

private:
    Lifetime Open(Lifetime& lifetime) const
    {
        if (lifetime._slot == 0 && !_expired)
            lifetime = Lifetime::Begin();
        return lifetime;
    }

    mutable Lifetime _existence;
    mutable Lifetime _life;
    bool _expired = false;
};

inline Lifetime::Lifetime(const Object& object) : Lifetime(object.Existence()) {}
inline Lifetime::Lifetime(const Object* object) : Lifetime(object ? object->Existence() : Lifetime()) {}

[[noreturn]] void ThrowDeadHandle();

enum class Span { Existence, Life };

/// A weak reference; see `Handle` and `LifeHandle`. `T` may be incomplete wherever no handle is made from a pointer,
/// and may be an interface of an `Object`.
template <class T, Span Kind>
class BasicHandle {
public:
    BasicHandle() = default;
    BasicHandle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    BasicHandle(U* target) : _target(target)
    {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, U>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        if (object)
            _lifetime = Kind == Span::Life ? object->CurrentLife() : object->Existence();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    BasicHandle(U& target) : BasicHandle(&target)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    BasicHandle(const BasicHandle<U, Kind>& other) : _target(other.Get()), _lifetime(other)
    {
    }

    /// The object, or null once it has ended.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_lifetime.IsAlive()) [[unlikely]]
            ThrowDeadHandle();
        return *_target;
    }

    /// The object as a `U`, or null.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(Get());
    }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    operator Lifetime() const { return _lifetime; }

    /// Two handles keep comparing as they did after their object has ended, so they serve as keys.
    bool operator==(const BasicHandle& other) const { return _lifetime == other._lifetime; }
    bool operator==(std::nullptr_t) const { return !_lifetime.IsAlive(); }
    template <class U>
    bool operator==(U* other) const
    {
        return Get() == other;
    }
    std::size_t Hash() const { return _lifetime.Hash(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

/// Refers to an object until it is destroyed: false afterwards, and using it then throws.
template <class T>
using Handle = BasicHandle<T, Span::Existence>;

/// Refers to one life of a pooled object: also turns false when the object goes back to its pool.
template <class T>
using LifeHandle = BasicHandle<T, Span::Life>;

} // namespace Engine

using Engine::Handle;
using Engine::LifeHandle;
using Engine::Lifetime;
