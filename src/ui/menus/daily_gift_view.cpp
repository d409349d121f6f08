/*
 * Shows the daily gift and claims it on a press. The button only asks AppSaveManager for the
 * claim; OnLateFrame then notices the changed count and renews both the text and the button.
 */
#include "ui/menus/daily_gift_view.h"

#include "services/app_save_manager.h"

#include <fmt/core.h>

namespace UI::Panels {

void DailyGiftView::OnCreated()
{
    ClaimBtn->Clicked += [] { AppSaveManager::Instance().ClaimMeiRiLiBao(); };
}

void DailyGiftView::OnLateFrame()
{
    const int claims = AppSaveManager::Instance().GetMeiRiLiBaoValue().ClaimsLeft;
    // _shownClaims starts empty, so the first frame writes the text even when the count is 0.
    if (_shownClaims == claims)
        return;
    _shownClaims = claims;
    Des->SetText(fmt::format(R"({}<sprite name="GongXun">和{}<sprite name="RongYu"> 今日剩{}次)",
                             AppSaveManager::GiftGongXun, AppSaveManager::GiftRongYu, claims));
    ClaimBtn->SetInteractable(claims > 0);
}

} // namespace UI::Panels
