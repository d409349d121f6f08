#pragma once

#include "game/flow/game_mode_procedure.h"

namespace cfg::data {
struct Levels;
}

namespace Game::General::Procedures::Default {

/// The fight of one wave. It is lost when the wall falls and won when no enemy is left; it has no time limit.
class DBattleFightProcedure final : public GameModeProcedure {
public:
    struct Procedure : GmProcedureState {
        static constexpr int 布阵 = 1;     ///< the enemies appear, and both armies form up
        static constexpr int 布阵推进 = 2; ///< the enemy advances in formation
        static constexpr int 战斗中 = 3;   ///< the battle
        static constexpr int 战斗结束 = 4; ///< over
    };

    explicit DBattleFightProcedure(const cfg::data::Levels& info);

    /// The outcome, once `IsFinished`.
    bool IsWin = false;
    const cfg::data::Levels& Info;
};

} // namespace Game::General::Procedures::Default

using Game::General::Procedures::Default::DBattleFightProcedure;
