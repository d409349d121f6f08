#include "app/launch.h"

#include "app/classes.h"
#include "app/entry.h"
#include "app/wiring.h"
#include "engine/assets/asset_store.h"
#include "engine/core/shared.h"
#include "engine/scene/template.h"

void LaunchGame(const ServiceSettings& settings, std::string refusal)
{
    if (!refusal.empty())
        Engine::Shared<Main::Refusal>().Text = std::move(refusal);
    RegisterGameClasses();
    InstallBackEnds(settings);
    ConnectScreens();
    const auto firstScene = Engine::Assets().Require(Engine::Template::AddressOf("Scenes/Main"));
    const SceneObject& entry = dynamic_cast<const Engine::Template&>(*firstScene).Instantiate();
    // The template's children are the top of the scene, where paths such as "UICanvas/layout1" begin.
    for (SceneObject* object : std::vector(entry.Children()))
        object->SetParent(nullptr);
}
