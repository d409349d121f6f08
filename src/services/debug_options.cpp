/*
 * Fills the developer's console with fields and buttons in four groups, whose callbacks end in the
 * functions below or in the members of one shared DebugOptions. What is typed into a text or
 * amount field stays in its member until a button reads it, so the value has to be entered before
 * the action is pressed. Callbacks that touch the battle first ask RunningGame and do nothing on
 * null; those for the profile, the slots and the account need no game.
 */
#include "services/debug_options.h"

#include "config/config_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/debug_console.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_mode_default.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "services/user_manager.h"

namespace {

/// The running game, once it has a record.
GameModeDefault* RunningGame()
{
    GameModeDefault* game = GameModeDefault::Current();
    return game && game->Save ? game : nullptr;
}

// Both actions that write slot 0 come through here and so share one caption: the local date,
// padded with zeros (month 3 becomes 03), then a second line that marks the slot as a debug one.
// The text is handed on unparsed.
void WriteFirstSlot(std::string_view text)
{
    const Engine::DateTime now = Engine::WallClock::Local();
    SaveManager::Instance().SaveDataFile(0, text,
                                         fmt::format("{:04}-{:02}-{:02}\nDEBUG 存档", now.Year, now.Month, now.Day));
}

template <class T>
void AddVariable(const char* group, const char* label, T& variable)
{
    // Both lambdas keep a reference to the variable, so it has to live as long as the console can
    // call them. The members of the shared options do; a local would not.
    Engine::Shared<Engine::DebugConsole>().AddField<T>(
        group, label, [&variable] { return variable; }, [&variable](T value) { variable = std::move(value); });
}

} // namespace

void DebugOptions::Register()
{
    auto& options = Engine::Shared<DebugOptions>();
    auto& console = Engine::Shared<Engine::DebugConsole>();

    AddVariable("资源", "资源键", options.TargetResourceKey);
    AddVariable("资源", "资源数量", options.TargetResourceAmount);
    console.AddAction("资源", "设置该资源的数量", [&options] { options.SetSpecificResourceAmount(); });
    console.AddAction("资源", "局内资源各加100", AddResourceX100);
    console.AddAction("资源", "局外资源各加100", AddAppResourceX100);

    console.AddAction("战局", "结束战斗", EndFight);
    // The getter and setter look the game up at each call and hold no pointer to it, so the field
    // follows as games begin and end.
    console.AddField<float>("战局", "游戏时间（秒）", GetFightTime, SetFightTime);
    console.AddField<int>("战局", "波次", GetFightWave, SetFightWave);
    AddVariable("战局", "科技名", options.TechsName);
    console.AddAction("战局", "研究该科技", [&options] { options.OnClickTechs(); });

    console.AddAction("存档", "把当前存档写入日志", OnLogClickSave);
    AddVariable("存档", "存档文本", options.SaveJson);
    console.AddAction("存档", "把该文本写入存档0", [&options] { options.OnClickSave(); });
    console.AddAction("存档", "把示例写入存档0", OnClickSave2);
    console.AddAction("存档", "删除所有局内存档", OnDeleteGameSave);
    console.AddAction("存档", "删除局外存档文件", OnDeleteAppSave);

    console.AddAction("账号", "完成新手教程", OnCompletedTutorial);
    console.AddAction("账号", "退出登录", Logout);
}

void DebugOptions::AddResourceX100()
{
    if (const GameModeDefault* game = RunningGame()) {
        for (const auto& resource : Manager::GameTables().TBResource.DataList)
            game->Save->AddResource(resource.Key, 100, true);
    }
}

void DebugOptions::AddAppResourceX100()
{
    for (const auto& resource : Manager::GameTables().TBResource.DataList)
        AppSaveManager::Instance().AddResource(resource.Key, 100);
}

void DebugOptions::SetSpecificResourceAmount() const
{
    if (const GameModeDefault* game = RunningGame()) {
        // Replaces the amount instead of adding to it: with 30 held and 100 typed, 100 is left.
        // The write goes straight into the map, so the event that tells of the new amount is
        // raised here.
        game->Save->GetResource()[TargetResourceKey] = TargetResourceAmount;
        Event::Bus().TriggerEvent(Event::GameResourceUpdate{.Key = TargetResourceKey, .Value = TargetResourceAmount});
    }
}

void DebugOptions::EndFight()
{
    if (GameModeDefault* game = RunningGame()) {
        auto& cycle = game->GetProcedure<DBattleStageProcedure>();
        cycle.SetCurrentState(DBattleStageProcedure::Procedure::战斗结束);
        // Set back after the state has changed, so that the new state does not carry on from the
        // index that the interrupted one had reached.
        cycle.CurrentStateExecuteIndex = 0;
    }
}

float DebugOptions::GetFightTime()
{
    return RunningGame() ? RunningGame()->Save->GetTime() : 0;
}

void DebugOptions::SetFightTime(float seconds)
{
    if (const GameModeDefault* game = RunningGame())
        game->Save->SetTime(seconds);
}

int DebugOptions::GetFightWave()
{
    // Without a game this gives 0, the same as a record at index 0. The index is shown as the
    // record keeps it, with nothing added for display.
    return RunningGame() ? RunningGame()->Save->GetLevelIndex() : 0;
}

void DebugOptions::SetFightWave(int index)
{
    if (const GameModeDefault* game = RunningGame())
        game->Save->SetLevelIndex(index);
}

void DebugOptions::OnClickTechs() const
{
    if (GameModeDefault* game = RunningGame())
        game->OnSaveTechAndUpdate(Manager::GameTables().TBTechs[TechsName]);
}

void DebugOptions::OnLogClickSave()
{
    if (GameModeDefault* game = RunningGame())
        Log::Info(game->GetSaveData());
}

void DebugOptions::OnClickSave() const
{
    WriteFirstSlot(SaveJson);
}

void DebugOptions::OnClickSave2()
{
    WriteFirstSlot(Game::Save::SampleRuns::Developer());
}

void DebugOptions::OnDeleteGameSave()
{
    for (int index = 0; index < SaveManager::SlotCount; ++index)
        SaveManager::Instance().RemoveDataFile(index);
}

void DebugOptions::OnDeleteAppSave()
{
    SaveManager::Instance().ClearAppSaveFile();
}

void DebugOptions::OnCompletedTutorial()
{
    AppSaveManager::Instance().SetIsTutorialSuccess(true);
    // The setter only changes the profile in memory; this is what puts it on disk.
    AppSaveManager::Instance().TrySave();
}

void DebugOptions::Logout()
{
    // Logging out is a task and a button cannot wait for it. The application's lifetime keeps it
    // going when the scene changes.
    Spawn(Lifetime::Application(), UserManager::Instance().Logout());
}
