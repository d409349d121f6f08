#pragma once

#include "engine/core/delegate.h"
#include "engine/core/shared.h"

namespace Game {

/// How the rules ask for a named screen without knowing its class. The application fills these in.
struct Screens {
    static Screens& Get() { return Engine::Shared<Screens>(); }

    /// The main menu.
    Engine::Action ShowMainPanel;
    /// The in-game screen.
    Engine::Action ShowGameModeDefaultPanel;
    /// The list of saves to load.
    Engine::Action ShowSaveReadPanel;
};

} // namespace Game
