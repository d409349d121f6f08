/*
 * Turns switches into hooks: `Refresh` compares whether a component should run with whether it
 * does, and acts only on a difference.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace Engine {

std::size_t Detail::NextComponentClassIndex()
{
    static std::size_t next = 0;
    return next++;
}

void Component::SetComponentEnabled(bool enabled)
{
    _isEnabled = enabled;
    if (_node)
        Refresh();
}

void Component::DestroyComponent()
{
    // Queues the component once, however often this is called.
    if (!std::exchange(_isDoomed, true))
        Scene::Current()._doomedComponents.emplace_back(this);
}

bool Component::IsDestroying() const
{
    return _isDoomed || _node->IsDestroying();
}

void Component::Refresh()
{
    if (!_isCreated && !_isFinished && _node->IsActiveInScene()) {
        // Set before the hook, so that a nested `Refresh` does not create it twice.
        _isCreated = true;
        CallHook(*this, "OnCreated", [this] { OnCreated(); });
    }

    // Worked out after `OnCreated`, which may have switched the component off.
    const bool shouldRun = _isEnabled && !_isFinished && _node->IsActiveInScene();
    if (shouldRun == _isRunning)
        return;
    _isRunning = shouldRun;
    if (shouldRun) {
        Scene::Current().Enlist(*this);
        CallHook(*this, "OnEnabled", [this] { OnEnabled(); });
    } else {
        Scene::Current().Delist(*this);
        CallHook(*this, "OnDisabled", [this] { OnDisabled(); });
    }
}

} // namespace Engine
