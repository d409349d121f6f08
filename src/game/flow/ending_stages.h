#pragma once

#include "game/flow/game_mode_procedure.h"

// The units with which the wave cycle ends a game.
namespace Game::General::Procedures::Default {

class DBattleStageProcedure;

/// Tells the player why the game is over, and waits for them to settle. They may load a save instead, or begin the
/// tutorial again. The town behind the main menu tells nobody, and starts again.
class FightFailureStage final : public GameModeProcedureExecute {
public:
    explicit FightFailureStage(std::string reason) : des(std::move(reason)) {}

    bool IsGoSettlement = false;

    void Start() override;
    int Execute() override { return IsGoSettlement ? GmProcedureState::EndTrue : GmProcedureState::Loop; }

private:
    std::string des;
};

/// What a run has earned in the profile's two currencies.
struct Settlement {
    /// Waves beyond this one count twice.
    static constexpr int DoubledAfter = 30;

    std::string Level;
    /// The waves beaten.
    int Waves = 0;
    /// Merit, for every wave.
    int GongXun = 0;
    /// The most waves settled before at this level, and how many more this run has beaten.
    int Best = 0;
    int ExtraWaves = 0;
    /// Honour, for the extra waves.
    int RongYu = 0;

    static Settlement Of(std::string level, int waves, int best);
};

/// Shows the rewards. Claiming them ends the game and deletes its saves. The town behind the main menu earns nothing,
/// and starts again.
class GameSettlementStage final : public GameModeProcedureExecute {
public:
    explicit GameSettlementStage(const DBattleStageProcedure& root) : Root(root) {}

    static Settlement SettlementGame();

    void Start() override;
    int Execute() override { return GmProcedureState::Loop; }

private:
    const DBattleStageProcedure& Root;
};

} // namespace Game::General::Procedures::Default
