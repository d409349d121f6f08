#pragma once

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Owns every scene object, steps their components and carries out destruction. There is one for the whole life of the
/// application.
class Scene {
public:
    static Scene& Current() { return Shared<Scene>(); }

    const std::vector<SceneObject*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    /// By path from the top of the scene.
    SceneObject* Find(std::string_view path) const;

    /// All components that are a `T`, on active objects, depth first.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (const SceneObject* root : _roots) {
            if (root->IsSearched(includeInactive))
                root->Collect(found, includeInactive);
        }
        return found;
    }

    /// Tell all running components what has happened to the application.
    void NotifyFocus(bool hasFocus) const;
    void NotifyPause(bool isPaused) const;
    void NotifyQuit() const;

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;
    friend class Template;

    /// An object that is in the tree but not active in it yet.
    SceneObject& Allocate(std::string name, SceneObject* parent);

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartNewcomers();
    void RunStep(Component::Step step);

    void Finish(SceneObject& root);
    static bool FinishComponents(SceneObject& object);
    static void Finish(Component& component);
    void Bury(SceneObject& object);
    void DestroyMarked();
    void DestroyAll();

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Handle<Component>> _newcomers;
    std::array<std::vector<Component*>, Component::StepCount> _stepping;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _buried;
    int _lastInstanceNumber = 0;
};

/// Logs the exception being handled as one of a component's hook.
void LogHookFailure(const Component& component, std::string_view hook);

template <class Call>
void CallHook(const Component& component, std::string_view hook, Call&& call)
{
    try {
        call();
    } catch (...) {
        LogHookFailure(component, hook);
    }
}

} // namespace Engine
