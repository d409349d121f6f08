#pragma once

#include "engine/render/sprite.h"
#include "game/mode/fwd.h"

/// The pictures that screens choose while the game runs. Each is none when there is no such sprite.
namespace UI::Sprites {

Engine::SpriteRef Load(std::string_view atlas, std::string_view name);

/// By a table's "atlas/sprite"; a single name stands for both.
Engine::SpriteRef OfIcon(std::string_view icon);

/// A kind of building as it looks in the country of the running game. A wall gets its miniature.
Engine::SpriteRef OfBuilding(const cfg::data::Build& build);

} // namespace UI::Sprites
