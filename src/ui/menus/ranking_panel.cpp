/*
 * Shows the leaderboard, after first sending the best wave kept in the preferences. Showing the
 * panel and each user-info event start an `UpdateView` task, which submits, clears the list,
 * fetches the ranks and fills it again. These tasks can overlap or outlast the panel, so after
 * each wait they check that they are still wanted.
 */
#include "ui/menus/ranking_panel.h"

#include "engine/storage/preferences.h"
#include "game/flow/profile_progress.h"
#include "services/app.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/set_nick_name_panel.h"

namespace UI::Panels {
namespace {

using Engine::DataNode;
using Engine::Preferences;

// A missing number is shown as 0.
std::string NumberText(const DataNode& number)
{
    return std::to_string(number.IsNull() ? 0 : number.AsInt());
}

void RenderEntry(RankingItem& item, const DataNode& entry)
{
    const DataNode& name = entry["nickName"];
    // A name that is absent or not a plain value is replaced by the placeholder.
    item.Render(NumberText(entry["rank"]), name.IsScalar() ? name.AsText() : "玩家名称", NumberText(entry["level"]));
}

/// A request that fails leaves the wave to be sent again; one that the server refuses does not.
Task<> SubmitBestWave()
{
    const std::string key = ProfileProgress::EndlessBestKey();
    if (!Preferences::Has(key))
        co_return;
    co_await App::ApiAddOrUpdateWuJinLevelRanks(Preferences::GetInt(key));
    // Comes after the wait, so the stored wave is dropped only once the request has gone through.
    Preferences::Delete(key);
}

void OnSetNickNameClick()
{
    GetUI<SetNickNamePanel>().Show();
}

} // namespace

void RankingItem::Render(std::string_view rank, std::string_view nickname, std::string_view level)
{
    RankingText->SetText(rank);
    NickNameText->SetRich(false);
    NickNameText->SetText(nickname);
    LevelText->SetText(level);
}

void RankingPanel::OnInitialized()
{
    BtnClose->Clicked += {this, &RankingPanel::Hide};
    SetNickNameBtn->Clicked += OnSetNickNameClick;
}

void RankingPanel::OnShow()
{
    PanelBase::OnShow();
    // Paired with the `Clear` in `OnHide`, so a hidden panel does not start updates and showing it
    // again does not listen twice.
    _wiring.Listen(this, &RankingPanel::OnUpdateUserInfoEvent);
    // The task belongs to the application and not to the panel, so closing the panel does not cut
    // off the submission.
    Spawn(Lifetime::Application(), UpdateView(this));
}

void RankingPanel::OnHide()
{
    PanelBase::OnHide();
    _wiring.Clear();
}

void RankingPanel::OnUpdateUserInfoEvent(const Event::UpdateUserInfoEvent&)
{
    Spawn(Lifetime::Application(), UpdateView(this));
}

Task<> RankingPanel::UpdateView(Handle<RankingPanel> panel)
{
    // If update 1 is waiting when an event starts update 2, the counter reads 2, and update 1
    // stops at its next check.
    const int update = ++panel->_updates;
    // The handle is tested first, because the panel may have been destroyed during the wait.
    const auto isWanted = [&] { return panel && panel->_updates == update; };

    co_await SubmitBestWave();
    if (!isWanted())
        co_return;
    panel->Content->DestroyChildren();

    const DataNode reply = co_await App::ApiGetWuJinLevelRanks();
    const DataNode& data = reply["data"];
    // Checked again after the second wait, before the panel is touched. A reply without a list
    // leaves the content empty and the player's own entry as it was.
    if (!isWanted() || !data["list"].IsList())
        co_return;
    for (const DataNode& entry : data["list"].Items())
        RenderEntry(panel->RankingTemplate->Instantiate(panel->Content.Get()).RequireComponent<RankingItem>(), entry);
    if (data["my"].IsNull())
        panel->MyRanking->Render("", "暂无排名", "");
    else
        RenderEntry(*panel->MyRanking, data["my"]);
}

} // namespace UI::Panels
