/*
 * Runs the main menu: it wires the buttons, starts the backdrop game and decides what the player
 * is told or led into. OnShow listens for login, user and compliance events and then calls their
 * handlers itself, so the view follows the managers' present state. Once the compliance check is
 * through, a single waiting routine either begins the tutorial or offers the research task.
 * ShowNotice picks at most one of the damage, update and rating notices. The damage notice holds
 * the tutorial back until it is closed or its dialog is used for something else.
 */
#include "ui/menus/main_panel.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/browser.h"
#include "engine/storage/preferences.h"
#include "engine/text/markup.h"
#include "foundation/audio/audio_manager.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/tutorial/welcome_dialog.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/ju_wai_task_manager.h"
#include "services/local/local_server.h"
#include "services/local/local_store_account.h"
#include "services/save_manager.h"
#include "services/service_settings.h"
#include "services/taptap_manager.h"
#include "services/user_manager.h"
#include "ui/common/explain.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/save_failed_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/menus/menu_tools.h"
#include "ui/menus/new_game_box_panel.h"
#include "ui/menus/progress/achievement_panel.h"
#include "ui/menus/progress/strengthen_skin_panel.h"
#include "ui/menus/progress/techs_outsider_panel.h"
#include "ui/menus/ranking_panel.h"
#include "ui/menus/set_nick_name_panel.h"
#include "ui/menus/settings/save_panels.h"
#include "ui/menus/settings/setting_outsider_panel.h"

namespace UI::Panels {
namespace {

using Manager::GameModeManager;

// Two hours, which the text in AskForRating also names; change both together.
constexpr double SecondsOfPlayBeforeRating = 7200;

bool IsCompliant()
{
    return TaptapManager::Instance().hasCheckedCompliance;
}

bool IsTutorialCompleted()
{
    return AppSaveManager::Instance().GetIsTutorialSuccess();
}

/// What the player knows a setting as.
std::string SettingName(std::string_view key)
{
    if (key == SaveManager::KeySave)
        return "存档列表";
    if (key == LocalStoreAccount::IdentityKey)
        return "本机账号";
    if (key == UserManager::KEY_TOTAL_PLAY_TIME)
        return "游戏时长";
    if (key == UserManager::KEY_HAS_SHOWN_RATE_POPUP)
        return "好评提示";
    if (key == LocalServer::NickNameKey)
        return "昵称";
    // Any other key ends up here, so a new setting needs its own case above or it is told under
    // this name.
    return "无尽模式最佳波次";
}

/// What became of the settings of a damaged file: all of them started afresh, or those named, and the rest was kept.
std::string SettingsDamage()
{
    if (Engine::Preferences::IsStartedAfresh())
        return "设置文件已损坏，设置已重置。";
    std::vector<std::string> lost;
    for (const std::string& key : Engine::Preferences::TakenOutKeys()) {
        // Several keys can share one name, which is told once.
        if (std::string name = SettingName(key); std::ranges::find(lost, name) == lost.end())
            lost.push_back(std::move(name));
    }
    std::vector<std::string> repeated;
    for (const std::string& key : Engine::Preferences::RepeatedKeys()) {
        std::string name = SettingName(key);
        // A name that is already among the lost is left out here, or the notice would call the
        // same setting both unreadable and kept.
        if (std::ranges::find(lost, name) == lost.end() && std::ranges::find(repeated, name) == repeated.end())
            repeated.push_back(std::move(name));
    }
    std::vector<std::string> told;
    if (!repeated.empty())
        told.push_back(Engine::Join(repeated, "、") + "重复出现，已保留第一个有效的值");
    if (!lost.empty())
        told.push_back(Engine::Join(lost, "、") + "无法读取");
    // The file was damaged, but no key was taken out or repeated, so there is no setting to name.
    if (told.empty())
        return "设置文件已损坏，所有设置均已保留。";
    return "设置文件已损坏：" + Engine::Join(told, "；") + "，其余设置均已保留。";
}

/// Continues the run of the automatic save, or else begins the tutorial.
void StartTutorialGame()
{
    GameModeDefaultInfo info{.Level = "D1", .IsTutorial = true};
    std::string run;
    // A new tutorial would soon save over the file that could not be read.
    if (!Engine::Guard("reading the automatic save", [&] { run = SaveManager::Instance().ReadDataFile(0); })) {
        Toast("存档已损坏，无法读取");
        return;
    }
    // An empty text must not reach Save: StartRun takes any value there for a saved run and would
    // log a format error as a damaged save. Left unset, the tutorial begins afresh at its level.
    if (!run.empty())
        info.Save = std::move(run);
    Menus::StartRun(std::move(info));
}

void SkipTutorial()
{
    // The flag is set first, so that the save that follows includes it.
    AppSaveManager::Instance().SetIsTutorialSuccess(true);
    AppSaveManager::Instance().TrySave();
}

void RunTutorialGame()
{
    Game::General::Procedures::Default::Tutorial::ShowWelcome(ThenClose(StartTutorialGame), ThenClose(SkipTutorial));
}

/// The way into a game, which leads through the tutorial first.
template <class Panel>
void OpenGameChoice()
{
    // Until the compliance check is through, a press on start or continue does nothing.
    if (!IsCompliant())
        return;
    // Before the tutorial is done or skipped, both the start and the continue button lead to the
    // welcome dialog instead of their panel.
    if (IsTutorialCompleted())
        GetUI<Panel>().Show();
    else
        RunTutorialGame();
}

void OnStartGameBtnClick()
{
    OpenGameChoice<NewGameBoxPanel>();
}

void OnContinueGameBtnClick()
{
    OpenGameChoice<SaveReadPanel>();
}

void OnTechGameBtnClick()
{
    if (IsTutorialCompleted())
        GetUI<TechsOutsiderPanel>().Show();
    else
        Toast("完成新手任务后可进入研究");
}

void OnSettingBtnClick()
{
    GetUI<SettingOutsiderPanel>().Show();
}

void OnRankingBtnClick()
{
    GetUI<RankingPanel>().Show();
}

void OnClickAchievement()
{
    GetUI<AchievementPanel>().Show();
}

void OnClickStrengthenSkin()
{
    GetUI<StrengthenSkinPanel>().Show();
}

void OnClickLogin()
{
    // Bound to the application and not to the menu, so the login can outlast this panel.
    Spawn(Lifetime::Application(), UserManager::Instance().LoginTapTap());
}

void OnQQBtnClick()
{
    Engine::OpenUrl(ServiceSettings::Current().GroupAddress);
}

void StartBackdrop()
{
    const GameModeDefaultInfo info{.IsShowUI = false, .Save = Game::Save::SampleRuns::Backdrop(), .IsMainUI = true};
    Spawn(Lifetime::Application(),
          GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, info));
}

void AskForRating()
{
    constexpr std::string_view text =
        "你已经游玩超过2小时了！如果游玩期间觉得游戏不错，能否在Tap发个好评支持一下作者？"
        "独立开发者没钱推广，只能靠自然流，正面评价真的对我十分重要。希望能得到你的支持！";
    const MessageBoxInfo info{.Line2Text = "前往Tap发好评",
                              .Line2Action =
                                  ThenClose([] { Engine::OpenUrl(ServiceSettings::Current().StorePageAddress); })};
    GetUI<MessageBoxPanel>().Refresh("支持作者", text, std::nullopt, {}, std::nullopt, {}, info).Show();
}

} // namespace

void MainPanel::OnInitialized()
{
    StartGameBtn->Clicked += OnStartGameBtnClick;
    ContinueGameBtn->Clicked += OnContinueGameBtnClick;
    TechGameBtn->Clicked += OnTechGameBtnClick;
    SettingBtn->Clicked += OnSettingBtnClick;
    PhbBtn->Clicked += OnRankingBtnClick;
    QQBtn->Clicked += OnQQBtnClick;
    AchievementBtn->Clicked += OnClickAchievement;
    LoginBtn->Clicked += OnClickLogin;
    StrengthenSkinBtn->Clicked += OnClickStrengthenSkin;
    QQBtn->Node().SetActive(!ServiceSettings::Current().GroupAddress.empty());
}

void MainPanel::OnShow()
{
    PanelBase::OnShow();
    _wiring.Listen(this, &MainPanel::OnUpdateLoginEvent);
    _wiring.Listen(this, &MainPanel::OnUpdateUserInfoEvent);
    _wiring.Listen(this, &MainPanel::OnUpdateComplianceEvent);

    Manager::AudioManager::Instance().PlayMusic("richang.mp3", 1, 1);
    // Started before the compliance handler below spawns the guidance, since the first tutorial
    // waits for the loading to complete before it begins.
    StartBackdrop();

    // Events sent while the menu was hidden did not reach it. The handlers ignore their message
    // and read the managers, so an empty message is enough to bring the view up to date.
    OnUpdateLoginEvent({});
    OnUpdateUserInfoEvent({});
    OnUpdateComplianceEvent({});
    ShowNotice();
}

void MainPanel::Hide()
{
    PanelBase::Hide();
    // OnShow listens anew each time; without this, a second showing would handle each event twice.
    _wiring.Clear();
    // A routine left waiting could start the tutorial or offer the task after the menu is gone.
    _guidance.Stop();
}

void MainPanel::OnUpdateLoginEvent(const Event::UpdateLoginEvent&)
{
    const bool isLogin = UserManager::Instance().IsLogin();
    NoLoginView->SetActive(!isLogin);
    LoginView->SetActive(isLogin);
    PhbBtn->Node().SetActive(isLogin);
    // OnShow calls this handler too, so achievements are issued again at each showing while logged
    // in, not only at the login itself.
    if (isLogin)
        Manager::AchievementManager::Instance().ReIssueAchievements();
}

void MainPanel::OnUpdateUserInfoEvent(const Event::UpdateUserInfoEvent&)
{
    // The name is asked for only when the user's data is there, the check is through and no name
    // is set. Either event may come last, so both handlers lead here.
    if (!UserManager::Instance().UserInfo.IsNull() && IsCompliant() && SetNickNamePanel::IsNameMissing())
        GetUI<SetNickNamePanel>().Show();
}

void MainPanel::OnUpdateComplianceEvent(const Event::UpdateComplianceEvent&)
{
    // The player's name may have arrived before the check was through.
    OnUpdateUserInfoEvent({});
    // A repeated event replaces the earlier routine, so two never wait side by side. If the check
    // is not through, none is left running.
    _guidance.Stop();
    if (IsCompliant())
        _guidance = Spawn(this, IsTutorialCompleted() ? OfferResearchTask() : StartFirstTutorial());
}

Task<> MainPanel::StartFirstTutorial()
{
    co_await GameModeManager::Instance().WaitForLoadingComplete();
    // The tutorial's start would sweep away what the player has to know of their files.
    co_await WaitUntil([this] { return !IsDamageNoticeOpen(); });
    // Looked up only after both waits. A run in the first slot keeps the tutorial from starting by
    // itself; the player goes on with it through the buttons, where StartTutorialGame reads that
    // save.
    if (!SaveManager::Instance().Saves.front())
        StartTutorialGame();
}

Task<> MainPanel::OfferResearchTask()
{
    // Whoever showed the menu may still open a dialog over it in this frame.
    co_await NextFrame();
    co_await WaitUntil([this] { return !IsCovered(); });
    JuWaiTaskManager::Instance().OfferResearchTask();
}

// Tells whether another active panel is open. Tips and tutorial prompts do not count, since they
// lie over the menu without taking its place.
bool MainPanel::IsCovered() const
{
    // The result is gathered in a captured flag, because the callback returns nothing to ForEach.
    bool isCovered = false;
    UIManager::Instance().ForEach([&](SceneObject& panel) {
        const bool isOverlay = panel.GetComponent<TipsPanel>() || panel.GetComponent<BTutorialPromptPanel>();
        if (panel.IsActive() && !isOverlay && &panel != &Node())
            isCovered = true;
    });
    return isCovered;
}

// One at a showing: the rating request would be written over the update notice.
void MainPanel::ShowNotice()
{
    // An update or rating notice that is passed over here can have its turn at a later showing,
    // when ShowDamageNotice returns false at once.
    if (ShowDamageNotice())
        return;
    if (AppSaveManager::Instance().IsShowUpdateVersion()) {
        AppSaveManager::Instance().TrySave();
        GetUI<AppUpdateBoxPanel>()
            .Refresh("更新公告", ReleaseNotes, "加入QQ群", ThenClose(OnQQBtnClick), Understood, {})
            .Show();
    } else if (UserManager::Instance().GetTotalPlayTime() >= SecondsOfPlayBeforeRating &&
               !UserManager::HasShownRatePopup()) {
        // Set before the question is shown, so the player is asked once, whatever the answer.
        UserManager::SetHasShownRatePopup(true);
        AskForRating();
    }
}

/// Once, after a start that found the settings or the profile damaged, or could not read them, and set them aside, or
/// found runs that the list of slots had left out, or slots that it names whose files are gone.
bool MainPanel::ShowDamageNotice()
{
    // The first call uses up the turn even when it finds nothing to tell; later calls return
    // before they look at any file.
    if (std::exchange(_isDamageTold, true))
        return false;
    std::vector<std::string> lines;
    // A path can hold characters such as < that the label would read as markup, so each path is
    // escaped.
    if (const auto copy = Engine::Preferences::DamagedCopy(); !copy.empty())
        lines.push_back(SettingsDamage() + "损坏的文件已另存为：\n" + Engine::EscapeMarkup(copy.string()));
    if (const auto copy = Engine::Preferences::SetUnreadableAside(); !copy.empty())
        lines.push_back("设置文件无法读取，设置已重置。原文件已另存为：\n" + Engine::EscapeMarkup(copy.string()));
    if (const auto& copy = AppSaveManager::Instance().DamagedCopy; !copy.empty()) {
        lines.push_back("局外存档已损坏，功勋、荣誉、研究、成就和新手教程进度已重置。损坏的文件已另存为：\n" +
                        Engine::EscapeMarkup(copy.string()));
    }
    if (const auto copy = SaveManager::Instance().SetUnreadableAppSaveFileAside(); !copy.empty()) {
        lines.push_back("局外存档无法读取，功勋、荣誉、研究、成就和新手教程进度已重置。原文件已另存为：\n" +
                        Engine::EscapeMarkup(copy.string()));
    }
    if (const std::vector<int>& found = SaveManager::Instance().FoundRuns; !found.empty()) {
        std::vector<std::string> slots;
        for (const int slot : found)
            slots.push_back(SaveManager::SlotName(slot));
        lines.push_back(fmt::format("存档列表漏掉了{}，已按存档中的进度重新列入。", Engine::Join(slots, "、")));
    }
    if (const std::vector<int>& missing = SaveManager::Instance().MissingRuns; !missing.empty()) {
        std::vector<std::string> slots;
        for (const int slot : missing)
            slots.push_back(SaveManager::SlotName(slot));
        lines.push_back(fmt::format("{}的存档文件已丢失，已从存档列表中移除。", Engine::Join(slots, "、")));
    }
    // Above the notice: the next start finds the same again, and tells it again.
    if (const std::string& failure = SaveManager::Instance().ListFailure; !failure.empty())
        UI::TellSaveFailure(failure);
    // A list failure is told in its own way and adds no line. If it is all there was, the result
    // is false and ShowNotice goes on to the update or the rating.
    if (lines.empty())
        return false;
    MessageBoxPanel& dialog = GetUI<MessageBoxPanel>();
    dialog.Refresh("提示", Engine::Join(lines, "\n\n"), "确认", {}, std::nullopt, {}).Show();
    // The dialog is shared, so its count marks this filling. It has to be read after Refresh: if
    // that leaves it at 4 and another use makes it 5, the notice is known to be gone.
    _damageNotice = dialog.RefreshCount;
    return true;
}

bool MainPanel::IsDamageNoticeOpen() const
{
    // Empty when this panel has shown no damage notice, and then the tutorial need not wait.
    if (!_damageNotice)
        return false;
    const MessageBoxPanel& dialog = GetUI<MessageBoxPanel>();
    // Visibility alone would not do, because the same dialog may by now be showing another
    // message.
    return *_damageNotice == dialog.RefreshCount && dialog.IsVisible();
}

} // namespace UI::Panels
