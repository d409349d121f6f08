/*
 * Gives the non-template half of the singleton lookup: it collects the scene's components, keeps
 * those the class's `IsInstance` accepts, and returns the first, or makes one on a new object.
 * With more than one match it logs an error but still returns the first.
 */
#include "foundation/singleton_scene.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace Velmor::Tools {

Engine::Component& FindOrCreateSingleton(const SingletonClass& service)
{
    auto found = Engine::Scene::Current().FindAll<Engine::Component>();
    std::erase_if(found, [&](const Engine::Component* component) { return !service.IsInstance(*component); });

    if (found.size() > 1) {
        Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                   "Reopening the scene might fix it.");
        return *found.front();
    }
    if (found.size() == 1) {
        Log::Info("[Singleton] Using instance already created: {}", found.front()->Node().Name);
        return *found.front();
    }

    const std::string typeName = Engine::FullTypeName(service.Type);
    // Made before the scene object, so a `Make` that throws leaves no empty object behind in the
    // scene.
    auto component = service.Make();
    SceneObject& object = SceneObject::Create("(singleton) " + typeName);
    Engine::Component& created = object.AddComponent(std::move(component));
    Log::Info(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created to persist across scene loads.",
        typeName, object.Name);
    return created;
}

void LogSingletonFailure(const std::exception& error)
{
    Log::Error("[Singleton] {}", error.what());
}

} // namespace Velmor::Tools
