#pragma once

#include "engine/core/task.h"
#include "engine/widgets/label.h"
#include "foundation/events/profile_events.h"
#include "ui/framework/wiring.h"
#include "ui/menus/settings/volume_panel.h"

namespace UI::Panels {

class MessageBoxPanel;

/// The settings of the main menu, with the upload and the restoring of the cloud save.
class SettingOutsiderPanel final : public VolumePanel {
public:
    /// The uploads and the restores that are left today.
    Handle<Label> TxtUpload;
    Handle<Label> TxtReader;
    Handle<Label> UploadTimeText;
    /// Both stay disabled until the server has told of its cloud storage.
    Handle<Button> BtnUpload;
    Handle<Button> BtnReader;
    DESCRIBE_DERIVED(VolumePanel, TxtUpload, TxtReader, UploadTimeText, BtnUpload, BtnReader)

protected:
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnUpdateCloudStorageEvent(const Event::UpdateCloudStorageEvent& message);
    void OnUpdateSaveData(const Event::UpdateSaveDataEvent&) { RenderVolumes(); }
    /// The cloud's state could not be read.
    void RenderUnread();
    void OnClickUpload();
    void OnClickReader();
    static Task<> AwaitUpload(Handle<SettingOutsiderPanel> panel, Handle<MessageBoxPanel> dialog, int filling);
    static Task<bool> ConfirmRestore(Handle<SettingOutsiderPanel> panel);
    /// Sees a transfer through, and then fetches the day's counts, whatever came of it.
    static Task<> RunTransfer(Handle<SettingOutsiderPanel> panel, Task<> transfer, std::string failure);
    /// Fetches the cloud's state, which renders itself; says so where it could not be read.
    static Task<> ReadCloudState(Handle<SettingOutsiderPanel> panel);
    bool IsBusy() const { return _transfer.IsRunning(); }

    Wiring _wiring;
    /// The upload or restore under way. Each counts against the day's allowance, so a second press must not start one.
    Engine::Routine _transfer;
};

} // namespace UI::Panels
