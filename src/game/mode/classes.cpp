/*
 * Registers the mode and the components of its board with the engine's class registry in one call,
 * which has to run before templates that name them are put to use.
 */
#include "game/mode/classes.h"

#include "engine/paths/path_finder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/class_registry.h"
#include "foundation/view/tile_infinite_gen.h"
#include "game/board/g_tooltip_block.h"
#include "game/board/town_lawn.h"
#include "game/mode/game_mode_default.h"
#include "gas/runtime/ability_system_component.h"

void RegisterModeClasses()
{
    Engine::ClassRegistry::Register<GameModeDefault, GBlockGeneral, Game::Block::GTooltipBlock,
                                    Game::Block::TownLawn>();
}
