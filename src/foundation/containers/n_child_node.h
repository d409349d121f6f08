#pragma once

#include "engine/core/handle.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Velmor::Types {

/// A node of an acyclic graph, with any number of parents and children and one payload. The research tree is
/// made of these. Create nodes with `std::make_shared`: a node owns its children and only knows its parents.
class NChildNode : public std::enable_shared_from_this<NChildNode> {
public:
    bool IsRoot() const { return _parents.empty(); }
    const std::vector<std::weak_ptr<NChildNode>>& Parents() const { return _parents; }
    const std::vector<std::shared_ptr<NChildNode>>& Children() const { return _children; }

    /// Replaces the payload: any value, or a reference to an object (a pointer or a handle).
    template <class T>
    void SetData(T data)
    {
        _isNull = IsNullReference(data);
        _object = nullptr;
        if constexpr (ObjectReference<T>)
            _object = [data] { return static_cast<const Engine::Object*>(PointerOf(data)); };
        _data = std::move(data);
    }

    /// The payload as a `T`. A reference comes back empty when there is no payload or it is null, and a reference to
    /// an object may be asked for as any class that the object is; a value must be asked for as its exact type. Any
    /// other mismatch throws `std::bad_any_cast`.
    template <class T>
    T GetData() const
    {
        if constexpr (NullableReference<T>) {
            if (!_data.has_value() || _isNull)
                return T{};
            if (const T* exact = std::any_cast<T>(&_data))
                return *exact;
            if constexpr (ObjectReference<T>) {
                using Target = std::remove_pointer_t<decltype(PointerOf(std::declval<T>()))>;
                if (_object) {
                    const Engine::Object* object = _object();
                    if (!object)
                        return T{};
                    if (auto* cast = dynamic_cast<const Target*>(object))
                        return T(const_cast<Target*>(cast));
                }
            }
            throw std::bad_any_cast();
        } else {
            return std::any_cast<T>(_data);
        }
    }

    /// Links twice when asked twice. Throws `ArgumentError` for a link that would close a cycle.
    void AddChild(const std::shared_ptr<NChildNode>& child);

    /// Visits everything below this node in pre-order, once for each path that leads to it.
    void ForAllChilds(const std::function<void(NChildNode&)>& func) const;

private:
    static auto* PointerOf(auto* pointer) { return pointer; }
    static auto* PointerOf(const auto& handle)
        requires requires { handle.Get(); }
    {
        return handle.Get();
    }

    /// A pointer or a handle.
    template <class T>
    static constexpr bool NullableReference = std::is_pointer_v<T> || requires(const T& reference) {
        reference.Get();
        reference == T();
    };

    /// A pointer or a handle to a scene object, a component or any other engine object.
    template <class T>
    static constexpr bool ObjectReference = NullableReference<T> && requires(const T& reference) {
        {
            PointerOf(reference)
        } -> std::convertible_to<const Engine::Object*>;
    };

    template <class T>
    static bool IsNullReference(const T& data)
    {
        if constexpr (std::is_null_pointer_v<T>)
            return true;
        else if constexpr (NullableReference<T>)
            return data == T();
        else
            return false;
    }

    std::vector<std::weak_ptr<NChildNode>> _parents;
    std::vector<std::shared_ptr<NChildNode>> _children;
    std::any _data;
    bool _isNull = false;
    /// What a reference payload points at now, or null once it has ended.
    std::function<const Engine::Object*()> _object;
};

} // namespace Velmor::Types
