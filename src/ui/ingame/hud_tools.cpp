/*
 * Gives the in-game widgets shared access to the world camera, the sprite atlases and the message
 * box, so that they need not deal with those services directly.
 */
#include "ui/ingame/hud_tools.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/render/camera.h"
#include "foundation/tools/list_tools.h"
#include "foundation/asset_manager.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "services/app.h"
#include "ui/dialogs/message_box_panel.h"

namespace UI::Hud {

Vec2 ScreenToWorld(Vec2 point)
{
    return App::WorldCamera->ScreenToWorldPoint(point);
}

Vec2 WorldToScreen(Vec2 point)
{
    return App::WorldCamera->WorldToScreenPoint(point);
}

Engine::SpriteRef LoadSprite(std::string_view atlas, std::string_view name)
{
    return Manager::AssetManager::Instance().LoadSprite(Engine::SpriteAtlas::AddressOf(atlas), name);
}

Engine::SpriteRef BuildingSprite(const cfg::data::Build& build)
{
    // The icon depends on the country of the run as well as on the building. A wall whose icon is
    // "X" loads "X_Mini" from the Block atlas.
    const std::string icon = BuildTools::GetIcon(build, GameModeDefault::Running().Save->GetCountry()).value_or("");
    const bool isWall = Tools::Has(build.Classifieds, Manager::BuildClassifiedsEnum::城墙建筑);
    return LoadSprite("Block", isWall ? icon + "_Mini" : icon);
}

void Explain(std::string_view title, std::string_view text)
{
    // Only the first button gets a label; the second text stays empty.
    GetUI<Panels::MessageBoxPanel>().Refresh(title, text, Understood, {}, std::nullopt, {}).Show();
}

} // namespace UI::Hud
