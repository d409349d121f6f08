/*
 * Tutorial tasks that ask the player to put up buildings. One kind counts building events from its
 * start, while the others read their success from the state of the running game.
 * PromptWhenAffordable adds a single toast when the building first becomes possible.
 */
#include "game/flow/tutorial/building_tasks.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/number_text.h"
#include "foundation/events/mode_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "ui/dialogs/tips_panel.h"

namespace Game::General::Procedures::Default::Tutorial {

void AffordableBuildingTask::PromptWhenAffordable(const cfg::data::Build& building)
{
    // The handler keeps a reference to the building, which must outlive the listener; the callers
    // here pass rows of the game tables.
    const auto prompt = [this, &building](const Event::EventBase&) {
        const GameModeDefault* mode = GameModeDefault::Current();
        // A message may arrive while no game is running, so Current is tested for null here.
        if (IsPromptSuccess || !mode || !mode->Save)
            return;
        if (GameTools::IsAmpleResource(building) && Tools::Has(mode->GetAvailableBuildings(), &building)) {
            IsPromptSuccess = true;
            UI::Toast("可以建设" + building.Name);
        }
    };
    // Either new stock or new research can be what makes the building possible, so both are
    // watched.
    Listen<Event::GameResourceUpdate>(prompt);
    Listen<Event::KeJiUpdateEvent>(prompt);
}

void JianZaoBTutorialAchieve::OnStart()
{
    Config = &Manager::GameTables().TBBuild[Args.at(1)];
    BuildTargetCount = Engine::ParseInt(Args.at(2));
    // Buildings that stood before the task began do not count, and losing one later does not lower
    // the count.
    Listen<Event::AddBuildEvent>([this](const Event::AddBuildEvent& message) {
        if (message.Info == Config)
            ++BuildCount;
    });
    PromptWhenAffordable(*Config);
}

std::string JianZaoBTutorialAchieve::GetDescription() const
{
    return fmt::format("建造{0}个{1} ({2}/{3})", BuildTargetCount, Config->Name, BuildCount, BuildTargetCount);
}

void MuChengQiangTutorialAchieve::OnStart()
{
    PromptWhenAffordable(Manager::GameTables().TBBuild[Manager::BuildKeys::MuChengQiang]);
}

std::string MuChengQiangTutorialAchieve::GetDescription() const
{
    return fmt::format("建造1个木城墙 ({0}/1)", IsSuccess() ? 1 : 0);
}

bool MuChengQiangTutorialAchieve::IsSuccess() const
{
    // Judged by the stage the save has reached, not by counting walls.
    return GameModeDefault::Running().Save->GetStageIndex() > 0;
}

bool XiuFuShengXiangBTutorialAchieve::IsSuccess() const
{
    return !GameModeDefault::Running().GetBuildsByInfo(Manager::BuildKeys::ShengXiang).empty();
}

} // namespace Game::General::Procedures::Default::Tutorial
