#pragma once

#include <optional>
#include <string>

namespace Manager {

/// The start options of a run. `Level`, `IsTutorial` and `Country` go into a new run only.
struct GameModeDefaultInfo {
    /// Show the in-game screen when the run has been built.
    bool IsShowUI = true;
    /// The text of a saved run; none starts a new one.
    std::optional<std::string> Save;
    /// The difficulty group; none means "D1".
    std::optional<std::string> Level;
    bool IsTutorial = false;
    /// The run is the backdrop of the main menu, and is never saved.
    bool IsMainUI = false;
    std::string Country = "王国";
};

} // namespace Manager

using Manager::GameModeDefaultInfo;
