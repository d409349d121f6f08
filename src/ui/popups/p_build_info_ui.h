#pragma once

#include "game/mode/fwd.h"
#include "ui/popups/i_popup_info_show.h"

namespace Engine {
class Button;
}

namespace UI::Panels {

/// The box of a placed building: its people, its two descriptions, and the buttons to pause or demolish it.
class PBuildInfoUI final : public IPopupInfoShow {
public:
    Handle<Engine::Label> LeftDes, RightDes;
    /// The head counts.
    Handle<Engine::Label> BText;
    /// Pauses and resumes work.
    Handle<Engine::Button> LeftButton;
    /// Explains the equipment rules (ZhuangBei GuiZe) of a barracks.
    Handle<Engine::Button> LeftZBGZButton;
    /// Demolishes.
    Handle<Engine::Button> RightButton;
    DESCRIBE_DERIVED(IPopupInfoShow, LeftDes, RightDes, BText, LeftButton, LeftZBGZButton, RightButton)

    /// The game goes on under the box, so the building may be gone by the time a button is pressed.
    Handle<GBuildBlockBuilder> Builder;

    void RefreshInfo(GBuildBlockBuilder& builder);

    void OnCreated() override;

private:
    void OnSwitchWork();
    void OnShowEquipmentRules();
    void OnDemolish();
};

} // namespace UI::Panels
