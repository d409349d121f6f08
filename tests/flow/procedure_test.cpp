/*
 * Drives a procedure through scripted states and compares a text trace with the expected one. A
 * Machine builds state 1 from Scripted units that append to its trace, and a listener adds the
 * number of a newly entered state in brackets. Run starts the machine and updates it three times,
 * so the blanks tell in which frame a thing took place. The second test covers refused switches
 * and the way back from a finished procedure.
 */
#include "engine/core/strings.h"
#include "game/flow/game_mode_procedure.h"
#include "support/engine_fixture.h"

namespace {

using namespace Game::General::Procedures;
using Type = ProcedureExecuteType;

constexpr int Loop = GmProcedureState::Loop;
constexpr int True = GmProcedureState::EndTrue;
constexpr int False = GmProcedureState::EndFalse;
constexpr int Kill = GmProcedureState::Kill;

/// Gives its answers in turn, the last for ever, and writes "+a", "a" and "-a" for its start, step and end.
class Scripted final : public GameModeProcedureExecute {
public:
    Scripted(std::string& trace, char name, std::vector<int> answers)
        : _trace(trace), _name(name), _answers(std::move(answers))
    {
    }

    void Start() override { _trace += {'+', _name}; }
    void End() override { _trace += {'-', _name}; }

    int Execute() override
    {
        _trace += _name;
        // The index stops at the last answer. With an empty list size() - 1 would wrap around, so
        // Units passes nullptr for one instead.
        return _answers[std::min(_asked++, _answers.size() - 1)];
    }

private:
    std::string& _trace;
    char _name;
    std::vector<int> _answers;
    std::size_t _asked = 0;
};

using Scripts = std::vector<std::vector<int>>;

/// State 1 runs the units a, b, … with x, y, … beside them. It leads to 2 or 3; those and 4 last for ever.
struct Machine : GameModeProcedure {
    std::string Trace;

    // The units and the listener refer to this object's Trace, so a Machine has to stay where it
    // was built.
    Machine(Type type, const Scripts& main, const Scripts& continuous = {})
    {
        Procedures.Add(1, {Units('a', main), Units('x', continuous), type, 2, 3});
        for (const int state : {2, 3, 4})
            Procedures.Add(state, {.Executes = {std::make_shared<WaitTimeProcedureExecute>(1000)}});
        OnCurrentStateUpdated += [this](int, int state) { Trace += fmt::format("[{}]", state); };
    }

    GmProcedureInfo::Units Units(char name, const Scripts& scripts)
    {
        GmProcedureInfo::Units units;
        // A missing unit uses up no letter: {{}, {True}, {True}} gives nullptr, a, b.
        for (const std::vector<int>& answers : scripts)
            units.push_back(answers.empty() ? nullptr : std::make_shared<Scripted>(Trace, name++, answers));
        return units;
    }

    /// The trace of the start and of three frames, with blanks between them.
    std::string Run()
    {
        OnStartProcedure();
        for (int frame = 0; frame < 3; ++frame) {
            Trace += ' ';
            OnUpdateProcedure();
        }
        return std::string(Engine::Trim(Trace));
    }
};

using ProcedureTest = EngineFixture;

TEST_F(ProcedureTest, EachTypeOfStateCombinesItsUnitsAnswers)
{
    // A unit is ended when it finishes and again when the state is left, even if it was not
    // started. In the first row a succeeds in frame 1 (-a+b), b loops in frame 2 and succeeds in
    // frame 3 (-b), and leaving writes -a-b[2]. A main unit's 4 names the next state directly;
    // from a unit beside them it merely ends that unit, while Kill there overrides a's success.
    const struct {
        Type Kind;
        Scripts Main;
        Scripts Continuous;
        const char* Trace;
    } cases[] = {
        {Type::Sequential, {{True}, {Loop, True}}, {}, "[1]+a a-a+b b b-b-a-b[2]"},
        {Type::Sequential, {{False}, {True}}, {}, "[1]+a a-a-a-b[3]"},
        {Type::Sequential, {{4}}, {}, "[1]+a a-a-a[4]"},
        {Type::Sequential, {{Kill}}, {}, "[1]+a a-a-a[0]"},
        {Type::Sequential, {{True}, {}}, {}, "[1]+a a-a -a[3]"},
        {Type::AnyTrue, {{False}, {False}}, {}, "[1]+a a-a+b b-b-a-b[3]"},
        {Type::AnyTrue, {{}, {True}, {True}}, {}, "[1] +a a-a-a-b[2]"},
        {Type::ParallelContinuous, {{True}, {False, Loop, True}}, {}, "[1]+a+b ab b b-a-b[2]"},
        {Type::ParallelContinuous, {{4}, {True}}, {}, "[1]+a+b a-a-b[4]"},
        {Type::ParallelOnce, {{True}, {True}}, {}, "[1]+a+b ab-a-b[2]"},
        {Type::ParallelOnce, {{Loop}, {True}}, {}, "[1]+a+b ab-a-b[3]"},
        {Type::ParallelAnyTrue, {{Loop, True}, {False}}, {}, "[1]+a+b ab a-a-b[2]"},
        {Type::ParallelAnyTrue, {{False}, {Loop, False}}, {}, "[1]+a+b ab ab-a-b[3]"},
        {Type::Sequential, {{Loop, Loop, True}}, {{4}, {Loop}}, "[1]+a+x+y ax-xy ay a-ay-a-x-y[2]"},
        {Type::Sequential, {{True}}, {{Kill}, {Loop}}, "[1]+a+x+y a-ax-x-a-x-y[0]"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Machine(test.Kind, test.Main, test.Continuous).Run(), test.Trace);
}

TEST_F(ProcedureTest, UnknownStatesAreRefusedAndAKnownOneRevivesAFinishedProcedure)
{
    EXPECT_THROW(GameModeProcedure().OnStartProcedure(), Engine::InvalidOperationError);

    Machine machine(Type::Sequential, {{True}});
    // No state 0 was added, so a's success leads nowhere: the machine stays in 1 and the later
    // frames write nothing.
    machine.Procedures.At(1).EndTrueState = 0;
    ExpectError("[SwitchToNewState] 目标状态不存在：0");
    EXPECT_EQ(machine.Run(), "[1]+a a-a");

    ExpectError("目标状态不存在：9，切换失败");
    EXPECT_FALSE(machine.SwitchToState(9));
    EXPECT_EQ(machine.CurrentState(), 1);

    machine.OnEndProcedure();
    EXPECT_TRUE(machine.IsFinished);
    machine.Trace.clear();
    EXPECT_TRUE(machine.SwitchToState(1));
    // Switching to the current state ends and restarts its unit but writes no second [1].
    EXPECT_TRUE(machine.SwitchToState(1));
    EXPECT_EQ(machine.Trace, "[1]+a-a+a");
    EXPECT_FALSE(machine.IsFinished);
}

} // namespace
