#pragma once

#include "game/flow/game_mode_procedure.h"

namespace cfg::data {
struct Levels;
}

namespace Game::General::Procedures::Default {

class DBattleStageProcedure;

/// The time between two fights. The wall heals, and a player who is short of the soldiers or the equipment that the
/// coming wave calls for is warned once, and supplied unless they decline.
class PeaceStage final : public GameModeProcedureExecute {
public:
    /// A wave's fight begins once its arrival is less than this many seconds of play away.
    static constexpr float FightLead = 15;

    explicit PeaceStage(DBattleStageProcedure& root) : Root(root) {}

    void Start() override;
    int Execute() override;

    /// Whether the stock holds enough of a recommendation, "resource:count;resource:count", to need no warning.
    static bool IsSatisfyRecEquip(std::string_view value);

private:
    void HealWall();
    static void WarnOfPeople(const cfg::data::Levels& level);
    static void WarnOfEquipment(const cfg::data::Levels& level);

    DBattleStageProcedure& Root;
    float ChengQiangRestoreTime = 0;
};

} // namespace Game::General::Procedures::Default
