#pragma once

#include "game/flow/d_battle_fight_procedure.h"

// The units with which the wave cycle begins and runs a fight.
namespace Game::General::Procedures::Default {

class DBattleStageProcedure;

/// The Khanate's workers leave their work, to ride out.
class BatchPauseBuildWorkAction final : public GameModeProcedureExecute {
public:
    int Execute() override;
};

/// They take it up again.
class BatchResumeBuildWorkAction final : public GameModeProcedureExecute {
public:
    int Execute() override;
};

/// Lets every barracks begin the fight with nobody sent.
class PlayerTroopsDataReset final : public GameModeProcedureExecute {
public:
    void Start() override;
};

/// Twice a second, each building that can sends a soldier out through the wall.
class PlayerTroopsAction final : public GameModeProcedureExecute {
public:
    static constexpr float Interval = 0.5f;

    explicit PlayerTroopsAction(float totalTime) : TotalTime(totalTime) {}

    void Start() override;
    int Execute() override;

private:
    static void SendSoldiers();

    float _time = 0;
    float _loopTime = 0;
    float TotalTime;
};

/// Runs the fight of the current wave; succeeds when it is won.
class FightTimeStage final : public GameModeProcedureExecute {
public:
    explicit FightTimeStage(DBattleStageProcedure& root) : Root(root) {}

    /// Of the current or the last wave; null before the first.
    DBattleFightProcedure* Fight() const { return _fightProcedure.get(); }

    void Start() override;
    int Execute() override;
    void End() override;

private:
    DBattleStageProcedure& Root;
    std::unique_ptr<DBattleFightProcedure> _fightProcedure;
};

} // namespace Game::General::Procedures::Default
