/*
 * Leads a new player from a welcome through numbered sheets of tasks, with a short pause between
 * sheets, to a closing dialog. `BTutorialIndex` names the current row of the table; a finished
 * sheet advances it, and the next start of the stage reads it afresh. Tasks are made by the
 * factory of their kind and polled until they report success. Leaving from the welcome or from the
 * closing dialog takes the same path, which records the tutorial as done.
 */
#include "game/flow/d_beginner_tutorial_procedure.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/log.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/run_tools.h"
#include "game/flow/tutorial/building_tasks.h"
#include "game/flow/tutorial/pointing_tasks.h"
#include "game/flow/tutorial/watching_tasks.h"
#include "game/flow/tutorial/welcome_dialog.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/screens.h"
#include "services/app_save_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/video_popup_panel.h"
#include "ui/framework/ui_manager.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;
using UI::Panels::DialogAction;
using UI::Panels::MessageBoxPanel;
using State = GmProcedureState;

constexpr float WelcomeDelay = 2;
constexpr float PauseBetweenSheets = 1;

// The rows that do more than set tasks.
constexpr int VideoRow = 1;
// Compared with a row's `Id`, so renumbering the table moves these effects to other sheets unless
// the constants follow.
constexpr int ClearRuinsRow = 4;
constexpr int SpellsRow = 13;

template <class Kind>
std::shared_ptr<Tutorial::BeginnerTutorialAchieveBase> Make(std::vector<std::string> args)
{
    return std::make_shared<Kind>(std::move(args));
}

void RecordCompletion()
{
    AppSaveManager::Instance().SetIsTutorialSuccess(true);
    AppSaveManager::Instance().TrySave();
}

// The completion is recorded before the game is ended, so it does not depend on how the rest goes.
// The main panel is shown only once `EndGame` has finished.
Task<bool> LeaveTutorial()
{
    RecordCompletion();
    co_await RunTools::EndGame();
    Screens::Get().ShowMainPanel();
    co_return true;
}

Task<bool> PlayConstructionVideo()
{
    const Handle<UI::Panels::VideoPopupPanel> video = UI::GetUI<UI::Panels::VideoPopupPanel>();
    video->SetVideo("Assets/ABAssets/Video/建造演示.mp4", "建设过程演示").Show();
    // The handle is copied into the test, so the wait also ends if the panel is destroyed and not
    // merely hidden.
    co_await WaitUntil([video] { return !video || !video->IsVisible(); });
    co_return true;
}

void ClearRuins()
{
    using namespace Manager::BuildKeys;
    for (const char* key : {FeiXu1, FeiXu2, FeiXu3}) {
        for (GBuildBlockAchieve* ruin : RunTools::BuildingsOf(key))
            Mode().RemoveBuild(*ruin);
    }
}

/// Welcomes a new player, who may skip the tutorial from here.
class StartBeginnerTutorialStage final : public GameModeProcedureExecute {
public:
    explicit StartBeginnerTutorialStage(DBeginnerTutorialProcedure& root) : Root(root) {}

    void Start() override
    {
        GameModeProcedureExecute::Start();
        Root.IsStartTutorial = true;
        IsStart = false;
        Spawn(Mode().CurrentLife(), Welcome());
    }

    int Execute() override { return IsStart ? State::EndTrue : State::Loop; }

private:
    Task<> Welcome()
    {
        co_await Delay(WelcomeDelay);
        // Read after the delay, so the welcome can still be switched off during those two seconds.
        if (!Root.IsPopupTips) {
            IsStart = true;
            co_return;
        }
        // Accepting sets `IsStart` and lets the state move on. Skipping leaves it false, so this
        // stage keeps looping while `LeaveTutorial` ends the game.
        Tutorial::ShowWelcome(UI::Panels::ThenClose({this, [this] { IsStart = true; }}), LeaveTutorial);
    }

    DBeginnerTutorialProcedure& Root;
    bool IsStart = false;
};

/// Hands out the sheet of the current row and waits until all its tasks are done. It fails after the last row.
class TutorialStage final : public GameModeProcedureExecute {
public:
    explicit TutorialStage(DBeginnerTutorialProcedure& root) : Root(root) {}

    void Start() override
    {
        Root.Tutorials.clear();
        Info = CurrentRow();
        // A run that was saved under a longer tutorial has nothing left to learn.
        if (!Info)
            return;

        const DialogAction accept = Info->Id == VideoRow ? DialogAction(PlayConstructionVideo) : DialogAction();
        UI::GetUI<MessageBoxPanel>().Refresh(Info->Name, Info->Des, "接取任务", accept, std::nullopt, {}).Show();
        // Asked for before the ruins are cleared and the spell points given. A sheet that starts
        // outside peace is not saved here.
        if (RunTools::IsCycleIn(DBattleStageProcedure::Procedure::和平))
            Mode().AutoSaveData();
        if (Info->Id == ClearRuinsRow)
            ClearRuins();

        // The first argument names the kind, and the whole list, name included, goes to the task.
        // A task is started before it joins `Tutorials`, so whatever `End` finishes has been
        // started.
        for (const std::vector<std::string>& args : Info->Tasks) {
            auto task = Root.BTutorialDic.At(args.at(0))(args);
            task->OnStart();
            Root.Tutorials.push_back(std::move(task));
        }
        if (Info->Id == SpellsRow) {
            for (const char* spell : {"AS_WanJia_HuoQiu", "AS_WanJia_LeiJi", "AS_WanJia_ZhiLiao"})
                Mode().Save->AddAbilityPoint(spell, 1);
        }
    }

    int Execute() override
    {
        if (!Info)
            return State::EndFalse;
        // True for a row without tasks, which is then done in its first frame. A finished task is
        // asked again while others are open, so its success must last until the whole sheet is
        // done.
        if (!std::ranges::all_of(Root.Tutorials, [](const auto& task) { return task->IsSuccess(); }))
            return State::Loop;

        // Advanced before the event, so listeners see the next row's number while `Tutorials`
        // still holds the finished tasks.
        ++Root.BTutorialIndex;
        UI::Toast(Info->SuccessDes);
        Event::Bus().TriggerEvent<Event::DBeginnerTutorialUpdateEvent>();
        // Looks up the new index: if the last `Id` is 20, finishing it makes 21, which has no row,
        // and the end follows without a pause. A gap in the numbering would end the tutorial in
        // the same way.
        return CurrentRow() ? State::EndTrue : State::EndFalse;
    }

    void End() override
    {
        // The shared list is emptied first, so nobody finds half-ended tasks in it while `OnEnd`
        // runs.
        for (const auto& task : std::exchange(Root.Tutorials, {}))
            task->OnEnd();
    }

private:
    const cfg::data::BeginnerTutorial* CurrentRow() const
    {
        return Manager::GameTables().TBBeginnerTutorial.GetOrDefault(Root.BTutorialIndex);
    }

    DBeginnerTutorialProcedure& Root;
    const cfg::data::BeginnerTutorial* Info = nullptr;
};

/// Turns the run into an ordinary one, and shows the way back to the menu.
class EndBeginnerTutorialStage final : public GameModeProcedureExecute {
public:
    explicit EndBeginnerTutorialStage(DBeginnerTutorialProcedure& root) : Root(root) {}

    void Start() override
    {
        constexpr std::string_view text =
            "这只是个开始。游戏还包含大量新建筑、新资源、局外研究、贸易（修路后研究建筑驿站）、"
            "Boss战（普通及以上难度出现）及无尽模式（通关高难度解锁）等内容等你探索。"
            "返回主菜单，先通过局外研究提升下战斗力。";
        UI::GetUI<MessageBoxPanel>().Refresh("已完成教程", text, "主菜单", LeaveTutorial, std::nullopt, {}).Show();
        Root.IsStartTutorial = false;
        // Cleared before `AutoSaveData`, so the run is saved as an ordinary one.
        Mode().Save->SetIsTutorial(false);
        // Now, and not only with the button: the player may quit at this dialog.
        RecordCompletion();
        Mode().AutoSaveData();
    }

    int Execute() override { return State::Loop; }

private:
    DBeginnerTutorialProcedure& Root;
};

} // namespace

// The dictionary's keys must match the first argument of the table's tasks; a new kind needs an
// entry here before a row may use it.
DBeginnerTutorialProcedure::DBeginnerTutorialProcedure()
    : BTutorialDic{{"建造", Make<Tutorial::JianZaoBTutorialAchieve>},
                   {"木城墙", Make<Tutorial::MuChengQiangTutorialAchieve>},
                   {"科技", Make<Tutorial::KeJiBTutorialAchieve>},
                   {"分配军营", Make<Tutorial::FenPeiJunYingBTutorialAchieve>},
                   {"分配民宅", Make<Tutorial::FenPeiMinZhaiBTutorialAchieve>},
                   {"查看食物详情", Make<Tutorial::ChaKanShiWuXiangQingBTutorialAchieve>},
                   {"修复圣像", Make<Tutorial::XiuFuShengXiangBTutorialAchieve>},
                   {"选择任意魔法卡", Make<Tutorial::XuanZeMoFaKaBTutorialAchieve>},
                   {"等待到战斗开始", Make<Tutorial::WaitFightStartBTutorialAchieve>},
                   {"使用魔法", Make<Tutorial::ShiYongMoFaBTutorialAchieve>}}
{
    using std::make_shared;
    Procedures.Add(Procedure::开始新手教程,
                   {.Executes = {make_shared<StartBeginnerTutorialStage>(*this)}, .EndTrueState = Procedure::教程});
    Procedures.Add(Procedure::教程, {.Executes = {make_shared<TutorialStage>(*this)},
                                     .EndTrueState = Procedure::教程等待,
                                     .EndFalseState = Procedure::结束新手教程});
    Procedures.Add(Procedure::教程等待, {.Executes = {make_shared<WaitTimeProcedureExecute>(PauseBetweenSheets)},
                                         .EndTrueState = Procedure::教程});
    Procedures.Add(Procedure::结束新手教程, {.Executes = {make_shared<EndBeginnerTutorialStage>(*this)}});
}

} // namespace Game::General::Procedures::Default
