/*
 * Creates a detector for each unearned row of the achievement table, polls them every update and
 * awards those that succeed. An award writes the key to the save, drops the detector, shows a
 * toast unless quiet, and unlocks the achievement in the store. The saved keys decide what is
 * earned; the store is sent them again at each start and on request.
 */
#include "game/flow/d_achievement_procedure.h"

#include "config/config_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/achievement_detectors.h"
#include "game/mode/game_mode_default.h"
#include "services/app_save_manager.h"
#include "services/taptap_manager.h"
#include "ui/dialogs/tips_panel.h"

namespace Game::General::Procedures::Default {
namespace {

using Row = cfg::data::AchievementInfo;

template <class Detector>
std::shared_ptr<AchievementBase> Make(std::string_view args)
{
    return std::make_shared<Detector>(args);
}

/// The rows before the first that names no detector.
std::span<const Row> WatchedRows()
{
    const auto& rows = Manager::GameTables().TBAchievementInfo.DataList;
    return {rows.begin(), std::ranges::find_if(rows, [](const Row& row) { return row.Detection.empty(); })};
}

bool IsEarned(const Row& row)
{
    return Tools::Has(AppSaveManager::Instance().GetAchievements(), row.Key);
}

void SendToStore(const Row& row)
{
    TaptapManager::Instance().AchievementUnlock(row.TapTap);
}

} // namespace

// The keys have to match the table's Detection texts exactly. A text that is not listed yields no
// factory, and OnStartProcedure passes over its row.
DAchievementProcedure::DAchievementProcedure()
    : AchievementDic{{"因地制宜", Make<YiDiZhiYiAchievement>},
                     {"天降正义", Make<TianJiangZhengYiAchievement>},
                     {"建筑包含效果指定数量", Make<JianZhuBaoHanXiaoGuoShuLiangAchievement>},
                     {"无尽模式通关数", Make<WuJinTongGuanAchievement>},
                     {"完成新手教程", Make<TutorialSuccessAchievement>},
                     {"检测唯一Id", Make<JianCeWeiYiIdAchievement>},
                     {"击杀指定怪物", Make<KillEnemyIdAchievement>},
                     {"研究进度达到", Make<YanJiuJinDuDaDaoAchievement>}}
{
}

void DAchievementProcedure::OnStartProcedure()
{
    const GameModeDefault* mode = GameModeDefault::Current();
    // Decided once at the start: if the main menu's game is current then, awards are still saved
    // and sent, but without a toast.
    _isQuiet = mode && mode->Info.IsMainUI;
    AllAchievement.Clear();
    for (const Row& row : WatchedRows()) {
        if (IsEarned(row))
            SendToStore(row);
        else if (const Factory make = AchievementDic.GetOr(row.Detection))
            AllAchievement.Add(&row, make(row.Args))->OnStart();
    }
}

void DAchievementProcedure::OnUpdateProcedure()
{
    // Awards wait until the loop is over, because Award removes entries from the very map being
    // walked.
    std::vector<const Row*> succeeded;
    for (const auto& [row, detector] : AllAchievement) {
        // The second test catches a key that reached the save by another route, so its detector is
        // retired as well.
        if (detector->IsSuccess || IsEarned(*row)) {
            detector->OnEnd();
            succeeded.push_back(row);
        } else {
            detector->OnUpdate();
        }
    }
    for (const Row* row : succeeded)
        Award(*row);
    // One save covers all awards of this update.
    if (!succeeded.empty())
        AppSaveManager::Instance().TrySave();
}

void DAchievementProcedure::OnEndProcedure()
{
    // Detectors are told to end before they are dropped, which lets them stop listening.
    for (const auto& [row, detector] : AllAchievement)
        detector->OnEnd();
    AllAchievement.Clear();
}

void DAchievementProcedure::ReIssueAchievements()
{
    for (const Row& row : WatchedRows()) {
        if (IsEarned(row))
            SendToStore(row);
    }
}

void DAchievementProcedure::Award(const Row& row)
{
    // Keeps the key from being stored twice when the save already holds it.
    if (!IsEarned(row))
        AppSaveManager::Instance().GetAchievements().push_back(row.Key);
    // Entries are keyed by the row's address, so this must be the table's own row and not a copy.
    AllAchievement.Remove(&row);
    if (!_isQuiet)
        UI::Toast("已达成成就：" + row.Name);
    SendToStore(row);
}

} // namespace Game::General::Procedures::Default
