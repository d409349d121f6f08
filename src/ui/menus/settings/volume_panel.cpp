/*
 * Ties two volume sliders to the audio manager and to the saved settings. Moving a slider changes
 * both at once, and showing the panel sets the sliders from the stored values. Derived panels that
 * override these hooks must call the base versions to keep this working.
 */
#include "ui/menus/settings/volume_panel.h"

#include "foundation/audio/audio_manager.h"
#include "services/app_save_manager.h"

namespace UI::Panels {
namespace {

void OnBgVolumeSliderValueChanged(float value)
{
    Manager::AudioManager::Instance().SetBgmVolume(value);
    AppSaveManager::Instance().SetBgmVolume(value);
}

void OnSfxVolumeSliderValueChanged(float value)
{
    Manager::AudioManager::Instance().SetSfxVolume(value);
    AppSaveManager::Instance().SetSfxVolume(value);
}

} // namespace

void VolumePanel::OnInitialized()
{
    BtnClose->Clicked += {this, &VolumePanel::Hide};
    BgSlider->ValueChanged += OnBgVolumeSliderValueChanged;
    SfxSlider->ValueChanged += OnSfxVolumeSliderValueChanged;
}

void VolumePanel::OnShow()
{
    PanelBase::OnShow();
    RenderVolumes();
}

void VolumePanel::OnHide()
{
    PanelBase::OnHide();
    // Saved on hiding and not in the slider handlers, which can run many times during one drag.
    AppSaveManager::Instance().TrySave();
}

void VolumePanel::RenderVolumes()
{
    BgSlider->SetValue(AppSaveManager::Instance().GetBgmVolume());
    SfxSlider->SetValue(AppSaveManager::Instance().GetSfxVolume());
}

} // namespace UI::Panels
