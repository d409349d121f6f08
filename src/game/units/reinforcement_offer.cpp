/*
 * Offers the player riders through a dialog and, on acceptance, adds them to `UrgentCount` of the
 * battle stage's update action. The number of calls used is kept in the save, where both functions
 * read it. A tutorial run gets its own text without a label for refusing, and its calls are not
 * counted.
 */
#include "game/units/reinforcement_offer.h"

#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/mercenary_update_action.h"
#include "game/mode/game_mode_default.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/framework/ui_manager.h"

using Game::Modes::Default::GameModeDefault;

namespace {

// The dialog text below spells out this number, so the two must change together.
constexpr int RidersPerCall = 15;

void CallReinforcements(GameModeDefault& mode)
{
    const int calls = mode.Save->GetJinJiYuanJunCount();
    // The count is checked again here because the dialog may be answered well after it was filled.
    if (calls >= ReinforcementCallsPerRun)
        return;
    if (!mode.Save->GetIsTutorial())
        mode.Save->SetJinJiYuanJunCount(calls + 1);
    mode.GetProcedure<DBattleStageProcedure>().MUpdateAction->UrgentCount += RidersPerCall;
}

} // namespace

void OfferReinforcements(GameModeDefault& mode)
{
    // Two calls used leave 5 - 2 = 3, the number that the dialog shows.
    const int callsLeft = ReinforcementCallsPerRun - mode.Save->GetJinJiYuanJunCount();
    if (callsLeft <= 0 || mode.Info.IsMainUI)
        return;

    const auto call = UI::Panels::ThenClose({mode.CurrentLife(), [&mode] { CallReinforcements(mode); }});
    auto& dialog = UI::GetUI<UI::Panels::MessageBoxPanel>();
    if (mode.Save->GetIsTutorial()) {
        dialog.Refresh("新手福利",
                       "教程期间，城墙被攻击，可以立即召唤援军前来支援。"
                       "只有军营内的士兵单位才会出城迎战。需要平衡军事发展和经济发展。",
                       "召唤援军", call, std::nullopt, {});
    } else {
        dialog.Refresh(
            "紧急援军",
            fmt::format("城墙被攻击，可以呼叫紧急援军进行支援。援军为15名板甲配链甲，装备钢制武器和板马甲的骑兵。"
                        "点击不需要，则不会召唤紧急援军。\n本局还可以召唤{0}次紧急援军。",
                        callsLeft),
            "援军", call, "不需要", {});
    }
    dialog.Show();
}
