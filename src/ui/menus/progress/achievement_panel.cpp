/*
 * Builds the achievement list from the config table and the profile, and pays out rewards. A state
 * is not stored with the achievement: it is worked out from the profile's lists of achieved and
 * received keys. Showing the panel first calls `ReIssueAchievements`, then `Render` groups the
 * rows by type, sorts them and creates their items. A press on a reward button changes the profile
 * and calls the panel's `Render` again, which replaces the items.
 */
#include "ui/menus/progress/achievement_panel.h"

#include "config/config_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/achievement_manager.h"
#include "services/app_save_manager.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"

namespace UI::Panels {

using cfg::data::AchievementInfo;
using namespace Achievement;

void AchievementItem::Render(const AchievementInfo& info, State state)
{
    Info = &info;
    Icon->SetSprite(Sprites::OfIcon(info.Icon));
    Title->SetText(info.Name);
    Des->SetText(info.Des);
    // Clearing first leaves one handler however often the item is rendered.
    RewardBtn->Clicked.Clear();
    RewardBtn->Clicked += {this, &AchievementItem::OnClickReward};

    WeiDaCheng->SetActive(state == NotEarned);
    KeLingQu->SetActive(state == Earned);
    YiLingQu->SetActive(state == Taken);
    Node().RequireComponent<Image>().SetSprite(StateSprites.at(state));
    Cost->Render(info.Rewards);
    Cost2->Render(info.Rewards);
}

void AchievementItem::OnClickReward()
{
    AppSaveManager& profile = AppSaveManager::Instance();
    // The key joins the received list together with the payment, so another press finds it here
    // and pays nothing.
    if (!Tools::Has(profile.GetAchievementReceives(), Info->Key)) {
        profile.AddResource(Info->Rewards);
        profile.GetAchievementReceives().push_back(Info->Key);
        if (AppSaveManager::Instance().TrySave())
            Toast("领取成功");
    }
    // This destroys the list's items, the current one among them, so it has to stay the last step.
    GetUI<AchievementPanel>().Render();
}

void AchievementPanel::OnInitialized()
{
    BtnClose->Clicked += {this, &AchievementPanel::Hide};
}

void AchievementPanel::OnShow()
{
    PanelBase::OnShow();
    Manager::AchievementManager::Instance().ReIssueAchievements();
    Render();
}

void AchievementPanel::Render()
{
    SlotMap<std::string, std::vector<const AchievementInfo*>> groups;
    for (const AchievementInfo& row : Manager::GameTables().TBAchievementInfo.DataList)
        groups[row.Type].push_back(&row);

    const auto stateOf = [&profile = AppSaveManager::Instance()](const AchievementInfo* row) {
        return GetAchievementState(*row, profile.GetAchievements(), profile.GetAchievementReceives());
    };
    // The weight decides first and the key breaks ties: an earned "b" gives (0, "b") and precedes
    // an unearned "a" with (1, "a").
    const auto orderOf = [&](const AchievementInfo* row) {
        return std::pair(GetStateSortWeight(stateOf(row)), std::string_view(row->Key));
    };

    Content->DestroyChildren();
    for (auto& [type, rows] : groups) {
        SceneObject& list = ListTemplate->Instantiate(Content.Get());
        TitleTemplate->Instantiate(&list).GetComponentInChildren<Label>()->SetText(type);
        std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return orderOf(a) < orderOf(b); });
        for (const AchievementInfo* row : rows)
            ItemTemplate->Instantiate(&list).RequireComponent<AchievementItem>().Render(*row, stateOf(row));
    }
}

State AchievementPanel::GetAchievementState(const AchievementInfo& info, const std::vector<std::string>& achievedSet,
                                            const std::vector<std::string>& receivedSet)
{
    // Claiming leaves the key in the achieved list as well, so testing that list first would offer
    // a taken reward again.
    if (Tools::Has(receivedSet, info.Key))
        return Taken;
    return Tools::Has(achievedSet, info.Key) ? Earned : NotEarned;
}

// The enum's own order would not do: `Earned` is 1 there but has to come before `NotEarned`, which
// is 0.
int AchievementPanel::GetStateSortWeight(State state)
{
    if (state == Earned)
        return 0;
    return state == NotEarned ? 1 : 2;
}

} // namespace UI::Panels
