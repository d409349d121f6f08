#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/page_view.h"
#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// Pages through the pictures of recommended layouts (TuiJian BuJu). The name of a page's object is its caption.
class TuiJianBuJuPanel final : public PanelBase {
public:
    Handle<Button> CloseBtn;
    Handle<PageView> ScrollSnap;
    Handle<Button> PrevBtn, NextBtn;
    /// Optional.
    Handle<Label> PageIndexText;
    DESCRIBE_DERIVED(PanelBase, CloseBtn, ScrollSnap, PrevBtn, NextBtn, PageIndexText)

protected:
    void OnInitialized() override;

private:
    void OnPrevClick() { ScrollSnap->PreviousPage(); }
    void OnNextClick() { ScrollSnap->NextPage(); }
    void OnPageChanged(int page) { UpdatePageIndex(page); }
    void UpdatePageIndex(int page);
};

} // namespace UI::Panels
