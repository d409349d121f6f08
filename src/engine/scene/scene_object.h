#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A named place in the scene's tree, carrying components. The scene owns it: keep a `Handle`, not a pointer.
/// The world is a plane with y up; objects turn about z, and z is only carried along.
class SceneObject final : public Object {
public:
    std::string Name;
    /// An index into `Layers`; children do not inherit it.
    int Layer = 0;

    /// A new, active object at its parent's origin, or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// Marks the object and all below it. They work on until the end of the frame, but searches no longer find them.
    void Destroy();
    /// Runs the hooks and ends the handles at once; the memory still lasts to the end of the frame.
    void DestroyNow();
    bool IsDestroying() const { return _isDoomed || (_parent && _parent->IsDestroying()); }
    /// Ends the life handles to this object, its components and everything below it. Pools call it.
    void EndLives();
    /// Unique within the application, from 1.
    int InstanceNumber() const { return _instanceNumber; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInScene() const { return _isActiveInScene; }
    /// The components' hooks run inside the call, parents first.
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return _parent; }
    /// In drawing order. Marked children are still listed; walk a copy when the walk may change them.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes it the parent's last child.
    void SetParent(SceneObject* parent, bool keepWorldPlace = true);
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index beyond the ends means first or last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void DestroyChildren();

    /// By relative path ("A/B", "..", ".", "**" for any depth), active or not, trying every sibling of the same name.
    SceneObject* Find(std::string_view path);
    /// The first object of that name anywhere below, depth first.
    SceneObject* FindDescendant(std::string_view name);
    /// The names from the top of the scene, joined by "/".
    std::string Path() const;

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const
    {
        const Vec2 origin = WorldTransform().Origin;
        return {origin, _worldZ};
    }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    float Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }
    void SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }
    /// The product of the scales above and its own, signs included.
    Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
    /// From its own space into the world.
    const Affine& WorldTransform() const
    {
        if (_isWorldStale)
            RefreshWorld();
        return _world;
    }

    /// The component is created and enabled inside the call when the object is active.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(MakeComponent<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    /// By registered class name; throws `ArgumentError` for a name that is no component.
    Component& AddComponent(std::string_view className);

    /// The first component that is a `T`, which may be a base class or an interface; null without one.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (T* found = Match<T>(*component))
                return found;
        }
        return nullptr;
    }

    /// Throws `InvalidOperationError` without one.
    template <class T>
    T& RequireComponent() const
    {
        if (T* found = GetComponent<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    /// The object's own first, then those below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (T* own = GetComponent<T>())
            return own;
        for (const SceneObject* child : _children) {
            if (T* found =
                    child->IsSearched(includeInactive) ? child->GetComponentInChildren<T>(includeInactive) : nullptr)
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    /// The object's own first, then those above it.
    template <class T>
    T* GetComponentInParent() const
    {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// Calls `OnMessage` of each of its own components that has been created, in their order.
    void SendMessage(std::string_view name);

private:
    friend class Scene;
    friend class Template;

    SceneObject() = default;

    /// Remembers for each class of component whether it is a `T`, and where the `T` lies in it.
    template <class T>
    static T* Match(Component& component)
    {
        constexpr std::ptrdiff_t unknown = -1'000'000, none = -1'000'001;
        static std::vector<std::ptrdiff_t> offsets;
        if (component._classIndex >= offsets.size())
            offsets.resize(component._classIndex + 1, unknown);
        std::ptrdiff_t& offset = offsets[component._classIndex];
        auto* const start = reinterpret_cast<char*>(&component);
        if (offset == unknown) {
            const T* found = dynamic_cast<T*>(&component);
            offset = found ? reinterpret_cast<const char*>(found) - start : none;
        }
        return offset == none || component._isDoomed ? nullptr : reinterpret_cast<T*>(start + offset);
    }

    template <class T>
    void CollectOwn(std::vector<T*>& found) const
    {
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component))
                found.push_back(match);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const
    {
        CollectOwn(found);
        for (const SceneObject* child : _children) {
            if (child->IsSearched(includeInactive))
                child->Collect(found, includeInactive);
        }
    }

    bool IsSearched(bool includeInactive) const { return !_isDoomed && (_isActive || includeInactive); }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void TellParent() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<SceneObject*>& changed);
    void Invalidate();
    void RefreshWorld() const;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    float _rotation = 0;
    Vec3 _scale{1};
    mutable Affine _world;
    mutable float _worldZ = 0;
    mutable bool _isWorldStale = true;

    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isDoomed = false;
    bool _isWatched = false;
    int _instanceNumber = 0;
    std::size_t _storagePlace = 0;
};

} // namespace Engine

using Engine::SceneObject;
