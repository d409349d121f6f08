#include "app/launch.h"

#include "app/classes.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"

void LaunchGame()
{
    RegisterGameClasses();
    const auto firstScene = Engine::Assets().Require(Engine::Template::AddressOf("Scenes/Main"));
    dynamic_cast<const Engine::Template&>(*firstScene).Instantiate();
}
