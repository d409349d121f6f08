/*
 * Shows a save failure in a panel that keeps itself in front of its siblings until one of its two
 * buttons hides it. Tell fills and raises it, and the late frame raises it again.
 */
#include "ui/dialogs/save_failed_panel.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"

namespace UI {

void Panels::SaveFailedPanel::Tell(std::string_view failure)
{
    Context->SetText(failure);
    Show();
    Node().SetAsLastSibling();
    RectTransform::Of(Node()).RebuildLayout();
}

void Panels::SaveFailedPanel::OnLateFrame()
{
    const auto& siblings = Node().Parent()->Children();
    // Moves only when another sibling has become the last, so the order is not touched in every
    // frame.
    if (!siblings.empty() && siblings.back() != &Node())
        Node().SetAsLastSibling();
}

void Panels::SaveFailedPanel::OnInitialized()
{
    OkBtn->Clicked += {this, &SaveFailedPanel::Hide};
    CloseBtn->Clicked += {this, &SaveFailedPanel::Hide};
}

void TellSaveFailure(std::string_view failure)
{
    GetUI<Panels::SaveFailedPanel>().Tell(failure);
}

} // namespace UI
