/*
 * Shows one of two land images and hides the other: the shore on row 1 for the IsWeiJing country,
 * plain land everywhere else.
 */
#include "game/buildings/tu_di_build.h"

#include "engine/render/sprite_renderer.h"
#include "game/buildings/board_sprites.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"

void TuDiBuild::OnGInit(Vec2i xy, const cfg::data::Build* info)
{
    GBuildBlockBase::OnGInit(xy, info);
    const bool isShore = xy.y == 1 && CountryHelper::IsWeiJing(GameModeDefault::Running().Save->GetCountry());
    BoardSprites::SetShown(Image1, !isShore);
    BoardSprites::SetShown(Image2, isShore);
}
