/*
 * Drives a table of numbered states: entering one starts its units, each update executes them and
 * maps their answer to the next state, and leaving ends them. The main units decide where to go,
 * and the continuous ones run after them in the same update. Progress flags are created on entry
 * and dropped on leaving, both keyed by the current state, so that number must change only after
 * the old units have ended. Units may end the procedure from inside their own calls, so
 * `IsFinished` is checked again after they have run.
 */
#include "game/flow/game_mode_procedure.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace Game::General::Procedures {
namespace {

using State = GmProcedureState;
using Units = GmProcedureInfo::Units;

std::string NameOf(const Engine::Object& object)
{
    return Engine::TypeName(typeid(object));
}

bool IsStateNumber(int result)
{
    // The special answers are all negative, so zero and above names a state to switch to.
    return result >= 0;
}

void StartAll(const Units& units)
{
    for (const auto& unit : units) {
        if (unit)
            unit->Start();
    }
}

void EndAll(const Units& units)
{
    for (const auto& unit : units) {
        if (unit)
            unit->End();
    }
}

// A null unit counts as failed: a `Sequential` state fails on it, while an `AnyTrue` state moves
// on to the next unit.
int ExecuteOrFail(const Units::value_type& unit)
{
    return unit ? unit->Execute() : State::EndFalse;
}

int SuccessIfAll(const std::vector<bool>& flags, int otherwise)
{
    return std::ranges::all_of(flags, std::identity()) ? State::EndTrue : otherwise;
}

} // namespace

void GameModeProcedureExecute::Start()
{
    Log::Info("[{}] 执行单元开始", NameOf(*this));
}

void GameModeProcedureExecute::End()
{
    Log::Info("[{}] 执行单元结束", NameOf(*this));
}

void GameModeProcedure::WaitTimeProcedureExecute::Start()
{
    GameModeProcedureExecute::Start();
    _elapsedTime = 0;
    Log::Info("[{0}] 开始等待 {1} 秒", NameOf(*this), Engine::FloatText(_targetWaitTime));
}

int GameModeProcedure::WaitTimeProcedureExecute::Execute()
{
    if (_targetWaitTime <= 0)
        return State::EndTrue;
    // The frame is added before the test: a wait of 1 s with frames of 0.4 s ends on the third
    // frame, and 1.2 s is logged as the actual wait.
    _elapsedTime += Engine::Time::Delta();
    if (_elapsedTime < _targetWaitTime)
        return State::Loop;
    Log::Info("[{0}] 等待完成（实际等待：{1} 秒，目标等待：{2} 秒）", NameOf(*this), Engine::FixedText(_elapsedTime, 2),
              Engine::FixedText(_targetWaitTime, 2));
    return State::EndTrue;
}

void GameModeProcedure::SetCurrentState(int state)
{
    // The new number is stored before the listeners hear of it, so `CurrentState()` already gives
    // it inside a callback. Setting the same number again announces nothing.
    if (const int old = std::exchange(_currentState, state); old != state)
        OnCurrentStateUpdated(old, state);
}

void GameModeProcedure::OnStartProcedure()
{
    if (Procedures.empty())
        throw Engine::InvalidOperationError("流程定义不能为空，请先定义Procedures");
    ClearStatus();
    EnterState(Procedures.begin()->first);
}

void GameModeProcedure::OnUpdateProcedure()
{
    if (IsFinished || Procedures.empty())
        return;
    const GmProcedureInfo* info = Procedures.Find(_currentState);
    if (!info) {
        Log::Error("[{0}][OnUpdateProcedure] 指定流程不存在：{1}", NameOf(*this), _currentState);
        return;
    }
    if (info->Executes.empty())
        Log::Warning("[{0}][OnUpdateProcedure] 状态 {1} 没有定义主要执行单元", NameOf(*this), _currentState);

    // A state without main units loops until something else moves it on, such as `SwitchToState`
    // or a `Kill` from a continuous unit.
    const int result = info->Executes.empty() ? State::Loop : ExecuteMain(*info);
    ExecuteContinuous(info->ContinuousExecutes);
    // If a unit has ended the procedure during the calls above, moving on would revive it, because
    // `EnterState` clears `IsFinished`.
    if (IsFinished || result == State::Loop)
        return;
    if (result == State::Kill)
        OnEndProcedure();
    else
        SwitchToNewState(*info, result);
}

void GameModeProcedure::OnEndProcedure()
{
    // The units are looked up by `_currentState`, so they must end before it is set to 0.
    LeaveCurrentState();
    ClearStatus();
    // Set before the change to 0 is announced, so listeners already see a finished procedure.
    IsFinished = true;
    SetCurrentState(0);
    CurrentStateExecuteIndex = 0;
    Log::Info("[GameModeProcedure] 流程系统已结束");
}

bool GameModeProcedure::SwitchToState(int targetState)
{
    // Checked before anything ends, so a refused switch leaves the running state untouched.
    if (!Procedures.Contains(targetState)) {
        Log::Error("[{0}][SwitchToState] 目标状态不存在：{1}，切换失败", NameOf(*this), targetState);
        return false;
    }
    const int previous = _currentState;
    LeaveCurrentState();
    EnterState(targetState);
    Log::Info("[{0}][SwitchToState] 已从状态 {1} 切换到目标状态 {2}", NameOf(*this), previous, targetState);
    return true;
}

void GameModeProcedure::SwitchToNewState(const GmProcedureInfo& info, int result)
{
    // With an `EndTrueState` of 3 and an `EndFalseState` of 5, success leads to 3, failure to 5,
    // and an answer of 7 straight to 7.
    int target = result;
    if (result == State::EndTrue)
        target = info.EndTrueState;
    else if (result == State::EndFalse)
        target = info.EndFalseState;

    if (target != State::Kill && !Procedures.Contains(target)) {
        // The state stays as it is: no unit is ended or started, and the next update runs it
        // again.
        Log::Error("[{0}][SwitchToNewState] 目标状态不存在：{1}", NameOf(*this), target);
        return;
    }
    LeaveCurrentState();
    EnterState(target);
}

void GameModeProcedure::EnterState(int state)
{
    SetCurrentState(state);
    CurrentStateExecuteIndex = 0;
    // Cleared before the units start, so that one which ends the procedure from its own `Start` is
    // not overruled.
    IsFinished = false;
    InitializeCurrentState();
}

void GameModeProcedure::InitializeCurrentState()
{
    const GmProcedureInfo* info = Procedures.Find(_currentState);
    if (!info)
        return;

    if (!info->Executes.empty()) {
        if (info->ExecuteType == ProcedureExecuteType::Sequential ||
            info->ExecuteType == ProcedureExecuteType::AnyTrue) {
            // Units that take turns start one at a time: the first here, the others in
            // `ExecuteInTurn`.
            StartAll({info->Executes.front()});
        } else {
            _parallelExecutionStatus[_currentState] = std::make_shared<std::vector<bool>>(info->Executes.size());
            _parallelOnceExecuted[_currentState] = false;
            StartAll(info->Executes);
        }
    }
    if (!info->ContinuousExecutes.empty()) {
        _continuousExecutionStatus[_currentState] =
            std::make_shared<std::vector<bool>>(info->ContinuousExecutes.size());
        StartAll(info->ContinuousExecutes);
    }
}

void GameModeProcedure::LeaveCurrentState()
{
    const GmProcedureInfo* info = Procedures.Find(_currentState);
    if (!info)
        return;
    // If the first of three `Sequential` units fails, it has already been ended once and is ended
    // again here, while the other two are ended without having started.
    EndAll(info->Executes);
    EndAll(info->ContinuousExecutes);
    _parallelExecutionStatus.Remove(_currentState);
    _continuousExecutionStatus.Remove(_currentState);
    _parallelOnceExecuted.Remove(_currentState);
}

void GameModeProcedure::ClearStatus()
{
    _parallelExecutionStatus.Clear();
    _continuousExecutionStatus.Clear();
    _parallelOnceExecuted.Clear();
}

int GameModeProcedure::ExecuteMain(const GmProcedureInfo& info)
{
    const Flags isDone = _parallelExecutionStatus.GetOr(_currentState);
    switch (info.ExecuteType) {
    case ProcedureExecuteType::Sequential:
        // The two modes that take turns differ only in the answer that lets them go on: success
        // here, failure for `AnyTrue`.
        return ExecuteInTurn(info.Executes, State::EndTrue);
    case ProcedureExecuteType::AnyTrue:
        return ExecuteInTurn(info.Executes, State::EndFalse);
    case ProcedureExecuteType::ParallelContinuous:
        return isDone ? ExecuteParallelContinuous(info.Executes, *isDone) : State::EndFalse;
    case ProcedureExecuteType::ParallelOnce:
        return isDone ? ExecuteParallelOnce(info.Executes, *isDone) : State::EndFalse;
    case ProcedureExecuteType::ParallelAnyTrue:
        return isDone ? ExecuteParallelAnyTrue(info.Executes, *isDone) : State::EndFalse;
    }
    return State::EndFalse;
}

int GameModeProcedure::ExecuteInTurn(const Units& units, int goOn)
{
    // The index stays past the end when the state's successor has been refused.
    if (CurrentStateExecuteIndex >= std::ssize(units))
        return goOn;

    const auto& unit = units.at(CurrentStateExecuteIndex);
    const int result = ExecuteOrFail(unit);
    if (result == State::Loop)
        return result;
    if (unit)
        unit->End();
    // The last unit's answer becomes the state's: when both units of an `AnyTrue` state fail, the
    // index goes from 0 to 1 to 2 and `EndFalse` is returned.
    if (result != goOn || ++CurrentStateExecuteIndex >= std::ssize(units))
        return result;
    // The next unit starts now but first executes on the next update.
    StartAll({units[CurrentStateExecuteIndex]});
    return State::Loop;
}

int GameModeProcedure::ExecuteParallelContinuous(const Units& units, std::vector<bool>& isDone)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isDone[i])
            continue;
        const int result = ExecuteOrFail(units[i]);
        // A failed unit stays unmarked and executes again next frame, so failure alone keeps this
        // mode looping.
        isDone[i] = result == State::EndTrue || result == State::Kill;
        // A null unit answers `EndFalse`, never `Kill`, so the pointer is valid here.
        if (result == State::Kill)
            units[i]->End();
        if (result == State::Kill || IsStateNumber(result))
            return result;
    }
    return SuccessIfAll(isDone, State::Loop);
}

int GameModeProcedure::ExecuteParallelOnce(const Units& units, std::vector<bool>& isDone)
{
    // A second pass comes when the state's successor was refused. It judges the stored flags and
    // executes no unit again.
    if (std::exchange(_parallelOnceExecuted[_currentState], true))
        return SuccessIfAll(isDone, State::EndFalse);

    for (std::size_t i = 0; i < units.size(); ++i) {
        const int result = ExecuteOrFail(units[i]);
        if (result == State::Kill)
            units[i]->End();
        if (result == State::Kill || IsStateNumber(result))
            return result;
        // There is no second try, so `Loop` counts as failure: one `EndTrue` and one `Loop` make
        // the state fail.
        isDone[i] = result == State::EndTrue;
    }
    return SuccessIfAll(isDone, State::EndFalse);
}

int GameModeProcedure::ExecuteParallelAnyTrue(const Units& units, std::vector<bool>& isDone)
{
    bool isRunning = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const int result = ExecuteOrFail(units[i]);
        if (result == State::Kill)
            units[i]->End();
        if (result == State::Kill || result == State::EndTrue)
            isDone[i] = true;
        // Success, `Kill` or a state number stops the walk, and the units after this one do not
        // execute in this frame.
        if (result != State::Loop && result != State::EndFalse)
            return result;
        // The state fails only when all units fail in the same frame. Until then a failed unit is
        // executed again beside one that loops.
        isRunning |= result == State::Loop;
    }
    return isRunning ? State::Loop : State::EndFalse;
}

void GameModeProcedure::ExecuteContinuous(const Units& units)
{
    if (units.empty() || IsFinished)
        return;
    // `SetCurrentState` alone creates no flags, so a state set that way gets them here.
    if (!_continuousExecutionStatus.Contains(_currentState))
        _continuousExecutionStatus[_currentState] = std::make_shared<std::vector<bool>>(units.size());

    const Flags isDone = _continuousExecutionStatus.At(_currentState);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isDone->at(i))
            continue;
        const int result = ExecuteOrFail(units[i]);
        if (result == State::Loop)
            continue;
        // Any answer but `Loop` retires the unit until the state is entered again. Success,
        // failure and state numbers are treated alike.
        isDone->at(i) = true;
        if (units[i])
            units[i]->End();
        if (result == State::Kill)
            return OnEndProcedure();
    }
}

} // namespace Game::General::Procedures
