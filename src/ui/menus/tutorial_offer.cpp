/*
 * Offers the tutorial in a dialog and starts it, or records it as done and shows the main panel.
 * Choosing to skip does not act at once: it refills the same dialog with a warning, where a second
 * press confirms. Both fillings lead to the same start function.
 */
#include "ui/menus/tutorial_offer.h"

#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/menus/main_panel.h"
#include "ui/menus/menu_tools.h"

namespace UI::Menus {
namespace {

using Panels::MessageBoxPanel;
using Panels::ThenClose;

void SkipTutorial()
{
    // Marked before the profile is saved, so that the skip is part of what is written.
    AppSaveManager::Instance().SetIsTutorialSuccess(true);
    SaveProfile();
    GetUI<Panels::MainPanel>().Show();
}

/// Refills the open dialog, and keeps it open.
Task<bool> WarnAgainstSkipping()
{
    constexpr std::string_view text = "不建议跳过教程。游戏的创新设计较多，建议所有未玩过本游戏的玩家都选择继续教程。"
                                      "跳过教程仅限已经游玩过本游戏的老玩家使用。";
    GetUI<MessageBoxPanel>().Refresh("跳过教程", text, "跳过教程", ThenClose(SkipTutorial), "继续教程",
                                     ThenClose(StartTutorialGame), {.OkTopText = "仅限老玩家使用"});
    co_return false;
}

} // namespace

void StartTutorialGame()
{
    GameModeDefaultInfo info{.Level = "D1", .IsTutorial = true};
    // Slot 0 holds the automatic save. An empty text leaves Save unset, so the run begins afresh
    // on level D1.
    if (std::string run = SaveManager::Instance().ReadDataFile(0); !run.empty())
        info.Save = std::move(run);
    StartRun(std::move(info));
}

void RunTutorialGame()
{
    constexpr std::string_view text =
        "感谢游玩《Tarnholm》！本游戏的核心策略点为建筑规划及资源管控。玩家需要在相邻要求的限制下合理地规划建造位置，"
        "并在人口、武器、科技、魔法等资源或系统间进行平衡。机制较多，教程仅作为入门引导。";
    GetUI<MessageBoxPanel>()
        .Refresh("新手教程", text, "跳过教程", WarnAgainstSkipping, "开始游戏", ThenClose(StartTutorialGame))
        .Show();
}

} // namespace UI::Menus
