/*
 * Carries scene objects and their components from allocation through starting and stepping to
 * staged destruction. An enlisted component first waits as a newcomer, gets OnFirstFrame before
 * the next step and then stays in the stepping lists until it is delisted. Destruction runs the
 * end hooks, expires the handles and moves ownership to _buried, which DestroyMarked frees last,
 * so pointers held by running hooks outlast the object's end. Hooks go through CallHook, which
 * logs an exception and lets the other components carry on.
 */
#include "engine/scene/scene.h"

#include "engine/core/strings.h"
#include "engine/core/task.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Call>
void TellRunning(const Scene& scene, std::string_view hook, Call call)
{
    // The list is a snapshot, so activity is asked again just before each call: an earlier hook
    // may have switched a later component off.
    for (Component* component : scene.FindAll<Component>()) {
        if (component->IsActiveAndEnabled())
            CallHook(*component, hook, [&] { call(*component); });
    }
}

} // namespace

void LogHookFailure(const Component& component, std::string_view hook)
{
    Log::CurrentException(fmt::format("{}.{} of '{}'", TypeName(typeid(component)), hook, component.Node().Path()));
}

SceneObject* Scene::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // Roots may share a name. For "A/B" with two roots A, of which only the second has a B, the
    // first fails and the search goes on.
    for (SceneObject* root : _roots) {
        if (root->_isDoomed || root->Name != path.substr(0, slash))
            continue;
        if (SceneObject* found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Scene::NotifyFocus(bool hasFocus) const
{
    TellRunning(*this, "OnAppFocus", [=](Component& component) { component.OnAppFocus(hasFocus); });
}

void Scene::NotifyPause(bool isPaused) const
{
    TellRunning(*this, "OnAppPause", [=](Component& component) { component.OnAppPause(isPaused); });
}

void Scene::NotifyQuit() const
{
    TellRunning(*this, "OnAppQuit", [](Component& component) { component.OnAppQuit(); });
}

SceneObject& Scene::Allocate(std::string name, SceneObject* parent)
{
    SceneObject& object = *_objects.emplace_back(new SceneObject);
    // Bury takes the object out by this index instead of searching for it, so it must match the
    // position in _objects.
    object._storagePlace = _objects.size() - 1;
    object._instanceNumber = ++_lastInstanceNumber;
    object.Name = std::move(name);
    object.Link(parent);
    // A parent that is already buried will not take this child along.
    if (parent && !parent->Existence())
        object.Destroy();
    return object;
}

// Called again by StartNewcomers once the component counts as started. A negative place means "not
// in that list", which keeps a second call from listing it twice.
void Scene::Enlist(Component& component)
{
    if (!component._isStarted) {
        _newcomers.emplace_back(component);
        return;
    }
    for (int step = 0; step < Component::StepCount; ++step) {
        if (component._takesStep[step] && component._stepPlace[step] < 0) {
            component._stepPlace[step] = static_cast<int>(_stepping[step].size());
            _stepping[step].push_back(&component);
        }
    }
}

void Scene::Delist(Component& component)
{
    for (int step = 0; step < Component::StepCount; ++step) {
        // Leaves a hole instead of erasing, because RunStep may be walking this very list; it
        // closes the holes before its next walk.
        if (const int place = std::exchange(component._stepPlace[step], -1); place >= 0)
            _stepping[step][place] = nullptr;
    }
}

void Scene::StartNewcomers()
{
    // By index: a start hook may enable further components, which start in the same pass.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        // A newcomer may have ended or been switched off while it waited. One that was enlisted
        // twice is already started at its second entry.
        if (!component || !component->_isRunning || component->_isStarted)
            continue;
        // Must be set before Enlist, which would otherwise put the component back among the
        // newcomers.
        component->_isStarted = true;
        Enlist(*component);
        CallHook(*component, "OnFirstFrame", [=] { component->OnFirstFrame(); });
    }
    _newcomers.clear();
}

void Scene::RunStep(Component::Step step)
{
    // Both tables are indexed by the step, so their order has to follow the values of
    // Component::Step.
    constexpr std::string_view names[] = {"OnFixedStep", "OnFrame", "OnLateFrame"};
    constexpr void (Component::*hooks[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};

    StartNewcomers();
    std::vector<Component*>& list = _stepping[step];
    if (std::erase(list, nullptr) > 0) {
        // Places must match the closed-up list, since Delist writes through them: [A, null, B]
        // becomes [A, B], and B's place goes from 2 to 1.
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->_stepPlace[step] = static_cast<int>(i);
    }
    // The count is fixed beforehand, so components enlisted during the walk wait for the next one.
    // A slot may turn null on the way.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i])
            CallHook(*component, names[step], [&] { (component->*hooks[step])(); });
    }
}

void Scene::Finish(Component& component)
{
    // Raised before any hook runs, so a hook that ends the same component again changes nothing.
    if (std::exchange(component._isFinished, true))
        return;
    component.Refresh();
    if (component._isCreated)
        CallHook(component, "OnDestroyed", [&] { component.OnDestroyed(); });
}

// Tells whether the pass still met an unfinished component. Finish repeats it until one pass meets
// none, so a lone component takes two passes. Indices and the copy of the children allow hooks to
// change both lists.
bool Scene::FinishComponents(SceneObject& object)
{
    bool foundAny = false;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        foundAny = foundAny || !object._components[i]->_isFinished;
        Finish(*object._components[i]);
    }
    for (SceneObject* child : std::vector(object._children)) {
        // A hook may have moved the child to safety.
        if (child->_parent == &object && FinishComponents(*child))
            foundAny = true;
    }
    return foundAny;
}

void Scene::Finish(SceneObject& root)
{
    root._isDoomed = true;
    // Hooks may add objects and components below the root; those get their hooks too.
    while (FinishComponents(root)) {
    }
    // A hook may have ended this root with DestroyNow, and then it is buried already; its storage
    // place no longer holds.
    if (!root.Existence())
        return;
    root.Unlink();
    Bury(root);
}

void Scene::Bury(SceneObject& object)
{
    for (SceneObject* child : object._children)
        Bury(*child);
    for (const auto& component : object._components)
        component->Expire();
    object.Expire();
    object._isActive = object._isActiveInScene = false;

    // The last object takes the freed place: with five objects and place 1, the one at 4 moves to
    // 1. This also works when the object is itself the last.
    const std::size_t place = object._storagePlace;
    _objects.back()->_storagePlace = place;
    std::swap(_objects[place], _objects.back());
    _buried.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void Scene::DestroyMarked()
{
    do {
        // The list is emptied first, so marks made by hooks collect in a new one and get another
        // round of the loop.
        for (const Handle<Component>& doomed : std::exchange(_doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component)
                continue;
            Finish(*component);
            component->Expire();
            // Looked up only after the hooks, which may have added components and so moved the
            // vector's contents.
            auto& siblings = component->_node->_components;
            const auto place =
                std::find_if(siblings.begin(), siblings.end(), [=](const auto& own) { return own.get() == component; });
            _buried.push_back(std::move(*place));
            siblings.erase(place);
        }

        // Everything marked in this frame hears of its end before any of it is gone.
        const auto doomedObjects = std::exchange(_doomedObjects, {});
        for (const Handle<SceneObject>& doomed : doomedObjects) {
            if (doomed)
                FinishComponents(*doomed);
        }
        // When a parent and its child are both marked, burying the parent ends the child's handle
        // too, and the child is skipped here.
        for (const Handle<SceneObject>& doomed : doomedObjects) {
            if (doomed)
                Finish(*doomed);
        }
        Detail::SweepTasks();
    } while (!_doomedComponents.empty() || !_doomedObjects.empty());

    // Frees in the order of burial, children before their parents.
    for (auto& buried : std::exchange(_buried, {}))
        buried.reset();
}

void Scene::DestroyAll()
{
    // The oldest root holds the game, the later ones the services that it calls while it ends.
    while (!_roots.empty()) {
        _roots.front()->Destroy();
        DestroyMarked();
    }
    // Without a root the loop does nothing, yet objects ended by DestroyNow may still wait to be
    // freed.
    DestroyMarked();
}

} // namespace Engine
