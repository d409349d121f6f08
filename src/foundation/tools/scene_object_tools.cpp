#include "foundation/tools/scene_object_tools.h"

#include "foundation/events/event_manager.h"

namespace Tools::SceneObjectTools {

void OnUpdateEvent(SceneObject& target, Delegate<bool(SceneObject&)> update)
{
    // The listener owns its registration and ends it when done; the bus drops listeners whose owner has ended.
    const auto registration = std::make_shared<Engine::Object>();
    const auto listener = [registration, update = std::move(update)](SceneObject& object) {
        if (update(object))
            registration->EndLife();
    };
    Event::Bus().AddObjectUpdateListener(target, {registration->CurrentLife(), listener});
}

} // namespace Tools::SceneObjectTools
