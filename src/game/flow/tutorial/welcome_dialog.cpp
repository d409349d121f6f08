/*
 * Shows the greeting in a message box whose skip button does not skip yet. It runs
 * WarnAgainstSkipping, which refills the same box, and only the skip button there carries the
 * caller's `skip`. The other button carries `begin` in both steps.
 */
#include "game/flow/tutorial/welcome_dialog.h"

namespace Game::General::Procedures::Default::Tutorial {
namespace {

using UI::Panels::DialogAction;
using UI::Panels::MessageBoxPanel;

/// Refills the open dialog, and keeps it open.
Task<bool> WarnAgainstSkipping(DialogAction begin, DialogAction skip)
{
    constexpr std::string_view text = "不建议跳过教程。游戏的创新设计较多，建议所有未玩过本游戏的玩家都选择继续教程。"
                                      "跳过教程仅限已经游玩过本游戏的老玩家使用。";
    UI::GetUI<MessageBoxPanel>().Refresh("跳过教程", text, "跳过教程", skip, "继续教程", begin,
                                         {.OkTopText = "仅限老玩家使用", .IsCancelAdvised = true});
    co_return false;
}

} // namespace

void ShowWelcome(DialogAction begin, DialogAction skip)
{
    constexpr std::string_view text =
        "感谢游玩《Tarnholm》！本游戏的核心策略点为建筑规划及资源管控。"
        "玩家需要在相邻要求的限制下合理地规划建造位置，并在人口、武器、科技、魔法等资源或系统间进行平衡。"
        "机制较多，教程仅作为入门引导。";
    // Holds copies of both actions, because the button is pressed after ShowWelcome has returned.
    const auto warn = [begin, skip] { return WarnAgainstSkipping(begin, skip); };
    UI::GetUI<MessageBoxPanel>()
        .Refresh("新手教程", text, "跳过教程", warn, "开始游戏", begin, {.IsCancelAdvised = true})
        .Show();
}

} // namespace Game::General::Procedures::Default::Tutorial
