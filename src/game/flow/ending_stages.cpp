#include "game/flow/ending_stages.h"

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/profile_progress.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/screens.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/framework/ui_manager.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;
using UI::Panels::MessageBoxPanel;

Task<bool> RestartTutorial()
{
    co_await RunTools::EndGame();
    const GameModeDefaultInfo info{.Level = "D1", .IsTutorial = true};
    Spawn(Lifetime::Application(),
          Manager::GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, info));
    co_return true;
}

/// The settlement uses the same dialog, so this one has to be gone first.
Task<bool> GoToSettlement(Handle<FightFailureStage> stage)
{
    UI::GetUI<MessageBoxPanel>().Hide();
    co_await NextFrame();
    if (stage)
        stage->IsGoSettlement = true;
    co_return false;
}

/// The dialog stays open beneath the list, for a player who thinks better of it.
Task<bool> ShowSaves()
{
    Screens::Get().ShowSaveReadPanel();
    co_return false;
}

std::string DifficultyName(std::string_view level)
{
    static const std::map<std::string_view, std::string> names{
        {"D1", "简单"}, {"D2", "普通"}, {"D3", "困难"}, {"D5", "无尽"}};
    if (const auto name = names.find(level); name != names.end())
        return name->second;
    const auto& difficulties = Manager::GameTables().TBGameDifficultys.DataList;
    const auto row = std::ranges::find(difficulties, level, &cfg::data::GameDifficultys::Wave);
    return row != difficulties.end() ? row->Name : "简单";
}

/// All that a claim needs after its game has gone. The dialog's two buttons share it.
struct Claim {
    Settlement Rewards;
    std::string RunId;
    bool isEndSuccess = false;
    /// A claim is under way, or has been credited.
    bool IsTaken = false;
};

void Credit(const Claim& claim, int factor)
{
    AppSaveManager& profile = AppSaveManager::Instance();
    const Settlement& rewards = claim.Rewards;
    profile.AddResource("GongXun", factor * rewards.GongXun);
    profile.AddResource("RongYu", factor * rewards.RongYu);
    profile.WriteRongYuLevel(rewards.Level, rewards.Waves);
    const std::string successId = ProfileProgress::LevelSuccessId(rewards.Level);
    if (claim.isEndSuccess && !Tools::Has(profile.GetUniqueIds(), successId))
        profile.AddUniqueId(successId);
    // In the same write as the rewards: once they are on disk, the run is never offered or paid again.
    profile.AddSettledRun(claim.RunId);
}

/// From the claim on, the run is settled, and offered no more. Its saves go last, once the rewards are on disk: a quit,
/// a kill or a full disk on the way must not cost the player both the run and its rewards. A game that ends before
/// any write of the profile succeeds leaves the run to be settled at the next start.
Task<bool> TakeRewards(std::shared_ptr<Claim> claim, int factor)
{
    if (std::exchange(claim->IsTaken, true))
        co_return false;
    try {
        co_await RunTools::EndGame();
        Screens::Get().ShowMainPanel();
    } catch (...) {
        claim->IsTaken = false;
        throw;
    }
    Credit(*claim, factor);
    SaveManager::Instance().HideRuns({claim->RunId}, true);
    AppSaveManager& profile = AppSaveManager::Instance();
    profile.TrySave();
    profile.WhenWritten([] { AppSaveManager::Instance().RemovePaidRuns(); });
    co_return true;
}

/// The menu's town never comes to an end: a lost or finished backdrop is followed by a fresh one from the same
/// record, and the old run is ended as every run is. It asks nobody, earns nothing, ranks nothing and saves nothing.
/// The new town loads behind the menu, which stays in use; a game the player starts meanwhile follows it. The start
/// waits for the next frame, since ending the run from inside its own wave cycle would pull the cycle from under
/// itself; by then a game the player has started in the meantime has the say.
Task<> RestartBackdrop(Handle<GameModeDefault> ended, GameModeDefaultInfo info)
{
    co_await NextFrame();
    Manager::GameModeManager& modes = Manager::GameModeManager::Instance();
    if (!ended || modes.IsLoading() || modes.Get<GameModeDefault>() != ended.Get())
        co_return;
    co_await modes.ModeStartBehind<GameModeDefault>(GameModeDefault::MapName, std::move(info));
}

void StartBackdropAgain()
{
    Spawn(Lifetime::Application(), RestartBackdrop(Handle<GameModeDefault>(&Mode()), Mode().Info));
}

} // namespace

void FightFailureStage::Start()
{
    GameModeProcedureExecute::Start();
    IsGoSettlement = false;
    if (RunTools::IsBackdrop()) {
        StartBackdropAgain();
        return;
    }

    auto& dialog = UI::GetUI<MessageBoxPanel>();
    if (Mode().GetProcedure<DBeginnerTutorialProcedure>().IsStartTutorial) {
        const std::string text = des + "，本局游戏结束。选择重新开始并按照新手教程进行游玩。";
        dialog.Refresh("任务失败", text, "重新开始", RestartTutorial, std::nullopt, {});
    } else {
        const std::string text = des + "，本局游戏结束。选择确定结算，本局游戏所有的存档会被删除，然后结算奖励。"
                                       "选择读取存档，则会不会结算，可以尝试击败更多波数的敌人来获取更多奖励。";
        const auto settle = [stage = Handle<FightFailureStage>(this)] { return GoToSettlement(stage); };
        dialog.Refresh("结算", text, "确认结算", settle, "读取存档", ShowSaves);
    }
    dialog.Show();
}

Settlement Settlement::Of(std::string level, int waves, int best)
{
    const auto worth = [](int count) { return count + std::max(count - DoubledAfter, 0); };
    return {.Level = std::move(level),
            .Waves = waves,
            .GongXun = worth(waves),
            .Best = best,
            .ExtraWaves = std::max(waves - best, 0),
            .RongYu = std::max(worth(waves) - worth(best), 0)};
}

Settlement GameSettlementStage::SettlementGame()
{
    const std::string level = Mode().Save->GetLevel();
    const int best = AppSaveManager::Instance().GetBestRongYuLevel().GetOr(level);
    return Settlement::Of(level, Mode().Save->GetLevelIndex(), best);
}

void GameSettlementStage::Start()
{
    GameModeProcedureExecute::Start();
    if (RunTools::IsBackdrop()) {
        StartBackdropAgain();
        return;
    }

    const Settlement rewards = SettlementGame();
    if (rewards.Level == ProfileProgress::EndlessLevel)
        ProfileProgress::RecordEndlessBest(rewards.Waves);

    const std::string text =
        fmt::format("本局共击败{0}波敌人，获得{1}<sprite name=\"GongXun\">。30波后，每波奖励翻倍。本局难度为{2}。"
                    "该难度下，玩家最佳结算成绩为{3}波，本局额外通过{4}波，获得{5}<sprite name=\"RongYu\">。",
                    rewards.Waves, rewards.GongXun, DifficultyName(rewards.Level), rewards.Best, rewards.ExtraWaves,
                    rewards.RongYu);
    const auto claim = std::make_shared<Claim>(Claim{rewards, Mode().Save->GetId(), Root.IsAllWavesBeaten()});
    const UI::Panels::MessageBoxInfo info{
        .OkLeftText =
            fmt::format("{0}<sprite name=\"RongYu\"> {1}<sprite name=\"GongXun\">", rewards.RongYu, rewards.GongXun),
        .Line2Text = "领取双倍奖励",
        .Line2Action = [claim] { return TakeRewards(claim, 2); }};
    const auto take = [claim] { return TakeRewards(claim, 1); };
    UI::GetUI<MessageBoxPanel>().Refresh("结算奖励", text, "领取奖励", take, std::nullopt, {}, info).Show();
}

} // namespace Game::General::Procedures::Default
