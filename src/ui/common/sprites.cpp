/*
 * Resolves pictures by name at run time, with Load as the common way to the asset manager. OfIcon
 * takes the atlas and sprite from a table text, while OfBuilding depends on the running game's
 * country.
 */
#include "ui/common/sprites.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/core/strings.h"
#include "foundation/asset_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"

namespace UI::Sprites {

Engine::SpriteRef Load(std::string_view atlas, std::string_view name)
{
    return Manager::AssetManager::Instance().LoadSprite(Engine::SpriteAtlas::AddressOf(atlas), name);
}

Engine::SpriteRef OfIcon(std::string_view icon)
{
    const std::vector<std::string> parts = Engine::Split(icon, "/");
    // "A/B" loads sprite B from atlas A, and "A" loads sprite A from atlas A.
    return Load(parts[0], parts.size() > 1 ? parts[1] : parts[0]);
}

Engine::SpriteRef OfBuilding(const cfg::data::Build& build)
{
    const std::string icon = BuildTools::GetIcon(build, GameModeDefault::Running().Save->GetCountry()).value_or("");
    const bool isWall = Tools::Has(build.Classifieds, Manager::BuildClassifiedsEnum::城墙建筑);
    return Load("Block", isWall ? icon + "_Mini" : icon);
}

} // namespace UI::Sprites
