/*
 * Listens for stage changes and resizes the lawn sprite to reach the wall column of the current
 * stage.
 */
#include "game/board/town_lawn.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/mode/game_mode_default.h"

namespace Game::Block {

void TownLawn::OnCreated()
{
    Event::Bus().AddListener<Event::GameStageIndexUpdate>({this, &TownLawn::OnStageChanged});
}

void TownLawn::OnStageChanged(const Event::GameStageIndexUpdate& /*message*/)
{
    const GameModeDefault& mode = GameModeDefault::Running();
    const float wallX = mode.Block->GetXY(mode.YesStageXTile.at(mode.Save->GetStageIndex()), 0).x;
    auto& lawn = Node().RequireComponent<Engine::SpriteRenderer>();
    // With the wall at x = 6 and the lawn at x = -2 the width becomes 8; the height shown so far
    // is kept.
    lawn.Size = Vec2(wallX - Node().LocalPosition().x, lawn.ShownSize().y);
}

} // namespace Game::Block
