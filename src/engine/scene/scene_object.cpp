/*
 * Keeps the tree of scene objects: links, activity, cached world transforms, searches and the
 * components on each object. A change sets flags and links first, then lets components react
 * through RefreshActivity, and then informs the parent's components through TellParent. Moves mark
 * the world transforms below as stale, and RefreshWorld recomputes one when it is next read.
 * Destroy only marks and queues; Scene does the ending. Walks over components that call hooks go
 * by index, since a hook may add components.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/strings.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = Scene::Current().Allocate(std::move(name), parent);
    // Allocate leaves the object inactive in the scene. Activity is settled before the parent
    // hears of it, so its hooks meet a child in its final state.
    object.RefreshActivity();
    object.TellParent();
    return object;
}

void SceneObject::Destroy()
{
    // Queues the object once; later calls, also after DestroyNow, do nothing.
    if (std::exchange(_isDoomed, true))
        return;
    Scene::Current()._doomedObjects.emplace_back(this);
    TellParent();
}

void SceneObject::DestroyNow()
{
    Scene::Current().Finish(*this);
}

void SceneObject::DestroyChildren()
{
    // Each Destroy calls hooks of this object's components, which may reorder or move the
    // children, hence the copy.
    for (SceneObject* child : std::vector(_children))
        child->Destroy();
}

void SceneObject::EndLives()
{
    EndLife();
    for (const auto& component : _components)
        component->EndLife();
    for (SceneObject* child : _children)
        child->EndLives();
}

void SceneObject::SetActive(bool active)
{
    // A buried object stays inactive for good, whatever code still holding a pointer asks.
    if (!Existence() || std::exchange(_isActive, active) == active)
        return;
    RefreshActivity();
    TellParent();
}

void SceneObject::RefreshActivity()
{
    // All flags first, so that no hook sees a subtree that is only half switched.
    std::vector<SceneObject*> changed;
    SpreadActivity(changed);
    for (SceneObject* object : changed) {
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            object->_components[i]->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<SceneObject*>& changed)
{
    // An object is active in the scene only if its parent is too. Where the result stays the same,
    // nothing below can change, so the walk stops: switching on a child of an inactive parent
    // collects nothing. Parents enter the list before their children, which gives the hooks their
    // order.
    const bool active = _isActive && (!_parent || _parent->_isActiveInScene);
    if (std::exchange(_isActiveInScene, active) == active)
        return;
    changed.push_back(this);
    for (SceneObject* child : _children)
        child->SpreadActivity(changed);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace)
{
    // What `DestroyNow` has ended is freed with the frame, so nothing that lives on may be linked to it.
    if (parent == _parent || !Existence())
        return;
    if (parent && parent->IsWithin(*this))
        throw ArgumentError("'" + Name + "' cannot become a child of itself");

    // Read before the links change, because all three are worked out through the present parent.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent);
    Invalidate();
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        // The local scale is the world scale divided by the new parent's: 2 below a parent of 4
        // becomes 0.5. If the parent has a zero on one axis, no local scale can restore the old
        // one, so it stays as it was.
        if (above.x != 0 && above.y != 0 && above.z != 0)
            SetLocalScale(scale / above);
    }
    // The burial of that parent is over and will not reach this object, so it is marked on its
    // own.
    if (parent && !parent->Existence())
        Destroy();
    RefreshActivity();
    TellParent();
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : Scene::Current()._roots;
}

void SceneObject::Link(SceneObject* parent)
{
    _parent = parent;
    Siblings().push_back(this);
}

void SceneObject::Unlink()
{
    // Both calls need the old _parent: it selects the list to erase from and is the one to be
    // told. It is cleared only afterwards.
    std::erase(Siblings(), this);
    TellParent();
    _parent = nullptr;
}

void SceneObject::TellParent() const
{
    // The parent is checked anew on each turn, as a hook may unlink this object.
    for (std::size_t i = 0; _parent && i < _parent->_components.size(); ++i) {
        Component& component = *_parent->_components[i];
        if (component._isCreated && !component._isFinished)
            CallHook(component, "OnChildrenChanged", [&] { component.OnChildrenChanged(); });
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Erasing finds nothing once the object has been unlinked by its destruction; it must not be
    // inserted again.
    if (index == SiblingIndex() || std::erase(siblings, this) == 0)
        return;
    // The index counts in the list without this object: moving A in [A, B, C] to 2 leaves [B, C],
    // then gives [B, C, A].
    siblings.insert(siblings.begin() + index, this);
    TellParent();
}

SceneObject* SceneObject::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".")
        return Find(rest);
    if (name == "..")
        return _parent ? _parent->Find(rest) : nullptr;
    const bool isAnyDepth = name == "**";
    if (SceneObject* found = isAnyDepth ? Find(rest) : nullptr)
        return found;
    for (SceneObject* child : _children) {
        if (child->_isDoomed || (!isAnyDepth && child->Name != name))
            continue;
        if (SceneObject* found = child->Find(isAnyDepth ? path : rest))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name)
{
    for (SceneObject* child : _children) {
        if (child->_isDoomed)
            continue;
        if (SceneObject* found = child->Name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + Name : Name;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    // Setting the same value again neither makes the subtree stale nor calls OnMoved.
    if (std::exchange(_position, position) != position)
        Invalidate();
}

void SceneObject::SetLocalRotation(float degrees)
{
    if (std::exchange(_rotation, degrees) != degrees)
        Invalidate();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_scale, scale) != scale)
        Invalidate();
}

void SceneObject::SetPosition(Vec3 position)
{
    // The parent's transform covers only x and y; z simply adds up. World z 5 below a parent at 2
    // becomes local z 3.
    if (_parent)
        position = {_parent->WorldTransform().Inverse().Point(position), position.z - _parent->Position().z};
    SetLocalPosition(position);
}

void SceneObject::Invalidate()
{
    // Whatever lies below a stale object is stale already.
    if (std::exchange(_isWorldStale, true))
        return;
    for (SceneObject* child : _children)
        child->Invalidate();
    // Because a stale object returns early, several moves without a read of the world transform in
    // between give a single OnMoved.
    for (std::size_t i = 0; _isWatched && i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._watchesMoves && component._isRunning)
            CallHook(component, "OnMoved", [&] { component.OnMoved(); });
    }
}

void SceneObject::RefreshWorld() const
{
    _world = Affine::From(_position, _rotation, _scale);
    _worldZ = _position.z;
    if (_parent) {
        // This call must come before the parent's _worldZ is read, as it brings both up to date.
        // It also ensures that a fresh object has only fresh ones above it, on which Invalidate
        // relies.
        _world = _parent->WorldTransform() * _world;
        _worldZ += _parent->_worldZ;
    }
    _isWorldStale = false;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_node = this;
    // Lets Invalidate pass over the components of objects where none watches moves. It is not
    // lowered when a component goes.
    _isWatched = _isWatched || component->_watchesMoves;
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = Attach(std::move(component));
    // Comes after Attach, so hooks that run from here already find the component on its object.
    added.Refresh();
    return added;
}

Component& SceneObject::AddComponent(std::string_view className)
{
    auto component = ClassRegistry::Create<Component>(className);
    if (!component)
        throw ArgumentError(fmt::format("'{}' is no component class", className));
    return AddComponent(std::move(component));
}

void SceneObject::SendMessage(std::string_view name)
{
    // The count is taken first, so a component added by a message does not receive that message.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._isCreated && !component._isDoomed && !component._isFinished)
            CallHook(component, name, [&] { component.OnMessage(name); });
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const
{
    throw InvalidOperationError(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

} // namespace Engine
