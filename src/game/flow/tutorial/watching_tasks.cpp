/*
 * Waits for things that happen in the run. Three of the tasks listen for an event from OnStart on
 * and note it in a flag or a counter that IsSuccess reads, while the technology task looks into
 * the save each time it is asked.
 */
#include "game/flow/tutorial/watching_tasks.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "foundation/events/mode_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"

namespace Game::General::Procedures::Default::Tutorial {

void KeJiBTutorialAchieve::OnStart()
{
    // GetDescription dereferences Config, so it may only be called after this.
    Config = &Manager::GameTables().TBTechs[Args.at(1)];
    if (GameModeDefault* mode = GameModeDefault::Current())
        mode->LockTechs.push_back(Config);
}

void KeJiBTutorialAchieve::OnEnd()
{
    // Removes each entry with this pointer, and leaves the locks of other technologies alone.
    if (GameModeDefault* mode = GameModeDefault::Current())
        std::erase(mode->LockTechs, Config);
}

std::string KeJiBTutorialAchieve::GetDescription() const
{
    return "研究" + Config->Name;
}

bool KeJiBTutorialAchieve::IsSuccess() const
{
    const GameModeDefault* mode = GameModeDefault::Current();
    return mode && Tools::Has(mode->Save->GetKeJis(), Config->Key);
}

void XuanZeMoFaKaBTutorialAchieve::OnStart()
{
    Listen<Event::MSkillCardClickedEvent>([this](const Event::EventBase&) { IsClicked = true; });
}

void WaitFightStartBTutorialAchieve::OnStart()
{
    static constexpr int fighting = DBattleStageProcedure::Procedure::战斗中;
    // A fight already under way has to be read here, because the listener below hears only later
    // updates.
    IsFight = RunTools::IsCycleIn(fighting);
    Listen<Event::GameStageProcedureUpdate>(
        [this](const Event::GameStageProcedureUpdate& message) { IsFight |= message.NewId == fighting; });
}

ShiYongMoFaBTutorialAchieve::ShiYongMoFaBTutorialAchieve(std::vector<std::string> args)
    : BeginnerTutorialAchieveBase(std::move(args)), MaxCount(Engine::ParseInt(Args.at(1)))
{
}

void ShiYongMoFaBTutorialAchieve::OnStart()
{
    Listen<Event::UseSkillAbilityEvent>([this](const Event::EventBase&) { ++Count; });
}

std::string ShiYongMoFaBTutorialAchieve::GetDescription() const
{
    // With a target of 3 and one cast this ends in "(1/3)".
    return fmt::format("使用{0}次魔法 ({1}/{2})", MaxCount, Count, MaxCount);
}

} // namespace Game::General::Procedures::Default::Tutorial
