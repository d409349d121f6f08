#include "ui/popups/popup_info_panel.h"

#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "game/mode/game_tools.h"
#include "ui/popups/p_build_info_ui.h"
#include "ui/popups/row_boxes.h"

namespace UI::Panels {

template <class Box>
PopupInfoPanel& PopupInfoPanel::Open(Vec2 target, auto&& subject, std::optional<float> diff)
{
    const std::string address = Engine::Template::AddressOf("Prefabs/Panels/" + Engine::TypeName(typeid(Box)));
    SceneObject& object = GameTools::Instantiate(address, &Context->Node());
    Box& box = object.RequireComponent<Box>();
    box.UIDiffPos = diff.value_or(box.UIDiffPos);
    InitPopup(box, target);
    try {
        box.RefreshInfo(subject);
    } catch (...) {
        // Left where it is, the empty box would appear with the next one that opens.
        object.Destroy();
        throw;
    }
    // Beyond the three bands of the screen, a long text is slid back inside it rather than cut off at an edge.
    box.KeepWithin(*Context);
    return *this;
}

PopupInfoPanel& PopupInfoPanel::PBuildInfoUI(Vec2 target, GBuildBlockBuilder& builder)
{
    return Open<Panels::PBuildInfoUI>(target, builder);
}

PopupInfoPanel& PopupInfoPanel::PBuildDesUI(Vec2 target, const cfg::data::Build& build, float diff)
{
    return Open<Panels::PBuildDesUI>(target, build, diff);
}

PopupInfoPanel& PopupInfoPanel::PShiWuDesUI(Vec2 target, std::string_view key, float diff)
{
    return Open<Panels::PShiWuDesUI>(target, key, diff);
}

PopupInfoPanel& PopupInfoPanel::PKeJiDesUI(Vec2 target, const cfg::data::Techs& tech, float diff)
{
    return Open<Panels::PKeJiDesUI>(target, tech, diff);
}

void PopupInfoPanel::InitPopup(IPopupInfoShow& box, Vec2 target)
{
    box.Root = this;
    box.Box().SetAnchoredPosition(Context->ScreenToLocal(target));
    box.RefreshUI(target);
}

void PopupInfoPanel::OnInitialized()
{
    BgButton->Clicked += {this, &PopupInfoPanel::Hide};
}

void PopupInfoPanel::OnHide()
{
    PanelBase::OnHide();
    Context->Node().DestroyChildren();
}

} // namespace UI::Panels
