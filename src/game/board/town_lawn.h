#pragma once

#include "engine/scene/component.h"

namespace Event {
struct GameStageIndexUpdate;
}

namespace Game::Block {

/// Stretches its object's sprite from the left end of the board to the current wall. A building takes the place of its
/// tile's land, so without this the road and the shrubs of the open country would show beneath the town.
class TownLawn final : public Engine::Component {
public:
    void OnCreated() override;

private:
    void OnStageChanged(const Event::GameStageIndexUpdate& message);
};

} // namespace Game::Block
