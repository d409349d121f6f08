#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/mode/fwd.h"

/// What the widgets of the in-game screen share.
namespace UI::Hud {

/// Between a point of the screen and the point of the game field that is shown there.
Vec2 ScreenToWorld(Vec2 point);
Vec2 WorldToScreen(Vec2 point);

/// A sprite of the atlas of that name, or none.
Engine::SpriteRef LoadSprite(std::string_view atlas, std::string_view name);

/// The picture of a kind of building in the country of the running game, or none. A wall gets its miniature.
Engine::SpriteRef BuildingSprite(const cfg::data::Build& build);

/// A dialog that only explains something.
void Explain(std::string_view title, std::string_view text);

/// The label of the button that closes such a dialog: "I see".
inline constexpr std::string_view Understood = "我知道了";

} // namespace UI::Hud
