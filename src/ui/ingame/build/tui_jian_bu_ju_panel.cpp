/*
 * Wires the pager's buttons and keeps the caption in step with the shown page, whose child object
 * supplies the text.
 */
#include "ui/ingame/build/tui_jian_bu_ju_panel.h"

namespace UI::Panels {

void TuiJianBuJuPanel::OnInitialized()
{
    CloseBtn->Clicked += {this, &TuiJianBuJuPanel::Hide};
    PrevBtn->Clicked += {this, &TuiJianBuJuPanel::OnPrevClick};
    NextBtn->Clicked += {this, &TuiJianBuJuPanel::OnNextClick};
    ScrollSnap->PageChanged += {this, &TuiJianBuJuPanel::OnPageChanged};
    UpdatePageIndex(ScrollSnap->CurrentPage());
}

void TuiJianBuJuPanel::UpdatePageIndex(int page)
{
    if (!PageIndexText)
        return;
    const auto& pages = ScrollSnap->Content->Node().Children();
    const auto index = static_cast<std::size_t>(page);
    // The unsigned index turns page -1 into a huge number, so this one test guards both ends.
    PageIndexText->SetText(index < pages.size() ? pages[index]->Name : "");
}

} // namespace UI::Panels
