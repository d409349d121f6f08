#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// What both settings screens have: the two volumes, which act at once, and a profile that is saved on closing.
class VolumePanel : public PanelBase {
public:
    Handle<Slider> BgSlider;
    Handle<Slider> SfxSlider;
    Handle<Button> BtnClose;
    DESCRIBE_DERIVED(PanelBase, BgSlider, SfxSlider, BtnClose)

protected:
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;

    void RenderVolumes();
};

} // namespace UI::Panels
