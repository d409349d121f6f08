#include "app/launch.h"

#include "app/classes.h"
#include "app/wiring.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"

void LaunchGame(const ServiceSettings& settings)
{
    RegisterGameClasses();
    InstallBackEnds(settings);
    ConnectScreens();
    const auto firstScene = Engine::Assets().Require(Engine::Template::AddressOf("Scenes/Main"));
    const SceneObject& entry = dynamic_cast<const Engine::Template&>(*firstScene).Instantiate();
    // The template's children are the top of the scene, where paths such as "UICanvas/layout1" begin.
    for (SceneObject* object : std::vector(entry.Children()))
        object->SetParent(nullptr);
}
