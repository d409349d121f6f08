#pragma once

#include "game/flow/game_mode_procedure.h"

namespace Game::General::Procedures::Default {

namespace Tutorial {
class BeginnerTutorialAchieveBase;
}

/// Walks a new player through the rows of the tutorial table, one sheet of tasks after another.
class DBeginnerTutorialProcedure final : public GameModeProcedure {
public:
    struct Procedure : GmProcedureState {
        static constexpr int 开始新手教程 = 1; ///< the welcome
        static constexpr int 教程 = 2;         ///< a sheet of tasks
        static constexpr int 教程等待 = 3;     ///< the pause between two sheets
        static constexpr int 结束新手教程 = 4; ///< finished
    };

    DBeginnerTutorialProcedure();

    using Factory = std::shared_ptr<Tutorial::BeginnerTutorialAchieveBase> (*)(std::vector<std::string> args);

    /// Makes the task of each kind.
    SlotMap<std::string, Factory> BTutorialDic;
    /// The `Id` of the current row.
    int BTutorialIndex = 1;
    /// Its tasks.
    std::vector<std::shared_ptr<Tutorial::BeginnerTutorialAchieveBase>> Tutorials;
    /// Whether the welcome is shown.
    bool IsPopupTips = true;
    /// From the welcome until the last row is done.
    bool IsStartTutorial = false;
};

} // namespace Game::General::Procedures::Default

using Game::General::Procedures::Default::DBeginnerTutorialProcedure;
