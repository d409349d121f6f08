#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

namespace Tools::SceneObjectTools {

/// Calls `update` once a frame until it answers true or the object is destroyed. Going back to a pool does not end it.
void OnUpdateEvent(SceneObject& target, Delegate<bool(SceneObject&)> update);

/// The object's own component, else the first on an active object below it, else null.
template <class T>
T* GetComponentInSelfChildren(const SceneObject& target)
{
    return target.GetComponentInChildren<T>();
}

template <class T>
T* GetComponentInSelfChildren(const Engine::Component& target)
{
    return GetComponentInSelfChildren<T>(target.Node());
}

} // namespace Tools::SceneObjectTools
