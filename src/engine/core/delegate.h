#pragma once

#include "engine/core/handle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class Signature>
class Delegate;

/// A callback that can be compared and that holds its target weakly.
///
///     {this, &Wall::OnHit}       equal to any other of the same object and function
///     {owner, [..] { .. }}       false once the owner has ended; equal to its copies
///     [..] { .. }, &Function     bound to nothing
///
/// Calling one that is empty or whose target has ended does nothing and answers `R()`. The callable, and a target
/// that derives from `enable_shared_from_this`, stay alive for the whole call.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Method, class Class>
        requires std::derived_from<T, Object> && std::is_function_v<Method>
    Delegate(T* target, Method Class::*method) : _owner(target)
    {
        _target = const_cast<Class*>(static_cast<const Class*>(target));
        Remember(method);
        _call = [](const Delegate& self, Args&&... args) -> R {
            auto* object = static_cast<Class*>(self._target);
            [[maybe_unused]] const auto pin = Pin(object);
            return static_cast<R>((object->*self.Recall<Method Class::*>())(std::forward<Args>(args)...));
        };
    }

    Delegate(R (*function)(Args...)) : _owner(function ? Lifetime::Application() : Lifetime())
    {
        Remember(function);
        _call = [](const Delegate& self, Args&&... args) -> R {
            return self.Recall<R (*)(Args...)>()(std::forward<Args>(args)...);
        };
    }

    template <class Callable>
        requires std::is_class_v<Callable> && std::is_invocable_r_v<R, Callable&, Args...>
    Delegate(Lifetime owner, Callable callable) : _owner(owner), _closure(new Callable(std::move(callable)))
    {
        _target = _closure.get();
        _call = [](const Delegate& self, Args&&... args) -> R {
            const std::shared_ptr<void> pin = self._closure;
            return static_cast<R>((*static_cast<Callable*>(pin.get()))(std::forward<Args>(args)...));
        };
    }

    template <class Callable>
        requires(!std::same_as<Callable, Delegate>) && std::is_class_v<Callable> &&
                std::is_invocable_r_v<R, Callable&, Args...>
    Delegate(Callable callable) : Delegate(Lifetime::Application(), std::move(callable))
    {
    }

    explicit operator bool() const { return _owner.IsAlive(); }

    R operator()(Args... args) const { return *this ? _call(*this, std::forward<Args>(args)...) : R(); }

    bool operator==(const Delegate& other) const
    {
        return _owner == other._owner && _target == other._target && _function == other._function;
    }

    std::size_t Hash() const { return _owner.Hash() ^ _function[0] ^ std::hash<void*>()(_target); }

private:
    template <class Class>
    static auto Pin(Class* object)
    {
        if constexpr (requires { object->weak_from_this(); })
            return object->weak_from_this().lock();
        else
            return nullptr;
    }

    template <class Pointer>
    void Remember(Pointer pointer)
    {
        static_assert(sizeof(Pointer) <= sizeof(_function));
        std::memcpy(_function.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer Recall() const
    {
        Pointer pointer;
        std::memcpy(&pointer, _function.data(), sizeof(Pointer));
        return pointer;
    }

    Lifetime _owner;
    void* _target = nullptr;
    std::array<std::size_t, 2> _function{};
    std::shared_ptr<void> _closure;
    R (*_call)(const Delegate&, Args&&...) = nullptr;
};

using Action = Delegate<void()>;

/// An ordered list of delegates. An invocation walks the list as it was when it began, skips targets that have ended
/// meanwhile, and survives the list's own destruction. It allocates nothing; an exception ends it.
template <class... Args>
class Multicast {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener)
    {
        std::vector<Listener>& list = Editable();
        std::erase_if(list, [](const Listener& other) { return !other; });
        list.push_back(std::move(listener));
    }

    /// Takes out the last equal listener; answers whether there was one.
    bool Remove(const Listener& listener)
    {
        if (!Contains(listener))
            return false;
        std::vector<Listener>& list = Editable();
        list.erase(std::find(list.rbegin(), list.rend(), listener).base() - 1);
        return true;
    }

    bool RemoveFirst(const Listener& listener)
    {
        if (!Contains(listener))
            return false;
        std::vector<Listener>& list = Editable();
        list.erase(std::find(list.begin(), list.end(), listener));
        return true;
    }

    void RemoveAll(const Listener& listener)
    {
        if (Contains(listener))
            std::erase(Editable(), listener);
    }

    void Clear() { _list.reset(); }

    bool Contains(const Listener& listener) const
    {
        return _list && std::find(_list->begin(), _list->end(), listener) != _list->end();
    }

    std::size_t Count() const
    {
        const auto lives = [](const Listener& listener) { return static_cast<bool>(listener); };
        return _list ? static_cast<std::size_t>(std::count_if(_list->begin(), _list->end(), lives)) : 0;
    }

    bool IsEmpty() const { return Count() == 0; }

    /// For a caller that wants to guard each listener by itself; null when nothing was ever added.
    std::shared_ptr<const std::vector<Listener>> Snapshot() const { return _list; }

    void operator+=(Listener listener) { Add(std::move(listener)); }
    void operator-=(const Listener& listener) { Remove(listener); }

    void operator()(Args... args) const
    {
        if (const auto snapshot = _list) {
            for (const Listener& listener : *snapshot)
                listener(args...);
        }
    }

private:
    std::vector<Listener>& Editable()
    {
        if (!_list)
            _list = std::make_shared<std::vector<Listener>>();
        else if (_list.use_count() > 1)
            _list = std::make_shared<std::vector<Listener>>(*_list);
        return *_list;
    }

    std::shared_ptr<std::vector<Listener>> _list;
};

/// Undoes a registration when it is reset, replaced or destroyed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Action undo) : _undo(std::move(undo)) {}
    Subscription(Subscription&& other) noexcept : _undo(std::exchange(other._undo, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        Reset();
        _undo = std::exchange(other._undo, nullptr);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() { std::exchange(_undo, nullptr)(); }
    explicit operator bool() const { return static_cast<bool>(_undo); }

private:
    Action _undo;
};

} // namespace Engine

using Engine::Delegate;
using Engine::Multicast;
