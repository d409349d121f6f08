#pragma once

#include "engine/core/delegate.h"
#include "engine/core/slot_map.h"
#include "game/flow/i_game_mode_procedure.h"

namespace Game::General::Procedures {

/// What a unit answers each frame, besides the number of a state to go to. A procedure's own state numbers derive from
/// this; 0 is the state of one that is not running.
struct GmProcedureState {
    static constexpr int Loop = -1;
    static constexpr int EndTrue = -2;
    static constexpr int EndFalse = -3;
    /// Ends the whole procedure.
    static constexpr int Kill = -4;
};

/// One unit of work of a state. It is reused whenever its state is entered, and `End` may come twice, or without a
/// `Start`.
class GameModeProcedureExecute : public Engine::Object {
public:
    virtual void Start();
    virtual int Execute() { return GmProcedureState::EndTrue; }
    virtual void End();
};

enum class ProcedureExecuteType {
    Sequential,         ///< one after another, until one fails
    AnyTrue,            ///< one after another, until one succeeds
    ParallelContinuous, ///< all of them every frame, until each has succeeded
    ParallelOnce,       ///< all of them exactly once
    ParallelAnyTrue,    ///< all of them every frame, until one succeeds
};

/// One state of a procedure.
struct GmProcedureInfo {
    using Units = std::vector<std::shared_ptr<GameModeProcedureExecute>>;

    Units Executes{};
    /// These run beside the main units while the state lasts, and never change it.
    Units ContinuousExecutes{};
    ProcedureExecuteType ExecuteType = ProcedureExecuteType::Sequential;
    int EndTrueState = 0;
    int EndFalseState = 0;
};

/// A state machine driven by a table, which a derived class fills in its constructor. It starts in the first state.
class GameModeProcedure : public IGameModeProcedure {
public:
    class KillProcedureExecute : public GameModeProcedureExecute {
    public:
        int Execute() override { return GmProcedureState::Kill; }
    };

    /// Waits seconds of game time.
    class WaitTimeProcedureExecute final : public GameModeProcedureExecute {
    public:
        explicit WaitTimeProcedureExecute(float targetWaitTime) : _targetWaitTime(std::max(targetWaitTime, 0.0f)) {}

        void Start() override;
        int Execute() override;

    private:
        float _targetWaitTime;
        float _elapsedTime = 0;
    };

    /// The states by number, in the order in which they were added.
    SlotMap<int, GmProcedureInfo> Procedures;
    /// With the old state and the new: after the old one's units have ended, and before the new one's start.
    Multicast<int, int> OnCurrentStateUpdated;
    /// The running unit of a `Sequential` or `AnyTrue` state.
    int CurrentStateExecuteIndex = 0;
    bool IsFinished = true;

    int CurrentState() const { return _currentState; }
    /// Announces a change, but ends and starts no unit.
    void SetCurrentState(int state);
    /// Forces a state, on a finished procedure too. False for one that the table lacks.
    bool SwitchToState(int targetState);

    void OnStartProcedure() override;
    void OnUpdateProcedure() override;
    void OnEndProcedure() override;

private:
    /// One flag for each unit. Shared, because a unit may end its own procedure while the flags are being walked.
    using Flags = std::shared_ptr<std::vector<bool>>;

    void InitializeCurrentState();
    void LeaveCurrentState();
    void EnterState(int state);
    void SwitchToNewState(const GmProcedureInfo& info, int result);
    void ClearStatus();

    int ExecuteMain(const GmProcedureInfo& info);
    /// Runs the units one after another for as long as they answer `goOn`.
    int ExecuteInTurn(const GmProcedureInfo::Units& units, int goOn);
    int ExecuteParallelContinuous(const GmProcedureInfo::Units& units, std::vector<bool>& isDone);
    int ExecuteParallelOnce(const GmProcedureInfo::Units& units, std::vector<bool>& isDone);
    int ExecuteParallelAnyTrue(const GmProcedureInfo::Units& units, std::vector<bool>& isDone);
    void ExecuteContinuous(const GmProcedureInfo::Units& units);

    int _currentState = 0;
    SlotMap<int, Flags> _parallelExecutionStatus;
    SlotMap<int, Flags> _continuousExecutionStatus;
    SlotMap<int, bool> _parallelOnceExecuted;
};

} // namespace Game::General::Procedures
