#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/menus/settings/volume_panel.h"

namespace UI::Panels {

/// The settings during a run, with the ways to save it, to load another, to give it up and to leave it.
class SettingPanel final : public VolumePanel {
public:
    Handle<Button> BtnSave;
    Handle<Button> BtnReadSave;
    /// Gives the run up, or skips the tutorial.
    Handle<Button> BtnActiveSettlement;
    Handle<Button> BtnExit;
    /// Performance (XingNeng) mode, and what it means.
    Handle<Toggle> XnToggle;
    Handle<Label> XnTigText;
    DESCRIBE_DERIVED(VolumePanel, BtnSave, BtnReadSave, BtnActiveSettlement, BtnExit, XnToggle, XnTigText)

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void OnXnToggleChange(bool isOn);
    void RenderXnText();
};

} // namespace UI::Panels
