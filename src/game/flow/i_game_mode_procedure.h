#pragma once

#include "engine/core/handle.h"

namespace Game::General::Procedures {

/// A long-running activity of a game, which the mode starts, steps once a frame and ends.
class IGameModeProcedure : public Engine::Object {
public:
    virtual void OnStartProcedure() = 0;
    virtual void OnUpdateProcedure() = 0;
    virtual void OnEndProcedure() = 0;
};

} // namespace Game::General::Procedures
