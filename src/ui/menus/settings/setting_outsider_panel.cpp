/*
 * Shows the state of the cloud save and runs its upload and restore. An upload starts at the
 * press, while a restore first asks the player in a dialog; both then pass through RunTransfer,
 * which reports failures and fetches the cloud's state again. The buttons and labels are drawn
 * from the user manager's CloudStorage, on showing and whenever its update event arrives. The
 * transfers run for the application rather than the panel, so the coroutines carry a handle and
 * test it before touching the panel. One shared routine keeps the two kinds of transfer from
 * overlapping.
 */
#include "ui/menus/settings/setting_outsider_panel.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "services/app.h"
#include "services/cos_manager.h"
#include "services/net/quenlo.h"
#include "services/save_manager.h"
#include "services/user_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/save_failed_panel.h"
#include "ui/dialogs/tips_panel.h"

namespace UI::Panels {
namespace {

constexpr int TransfersPerDay = 5;

const Engine::DataNode& Cloud()
{
    return UserManager::Instance().CloudStorage;
}

int TimesLeft(std::string_view counter)
{
    const Engine::DataNode& used = Cloud()[counter];
    // A missing counter means none used, and a negative one is taken as 0. With 2 used, 5 - 2 = 3
    // are left. A counter above 5 gives a negative result, so the click handlers refuse at zero or
    // below.
    return TransfersPerDay - (used.IsNull() ? 0 : std::max(used.AsInt(), 0));
}

int UploadsLeft()
{
    return TimesLeft("todayUploadTimes");
}

int RestoresLeft()
{
    return TimesLeft("todayDownloadTimes");
}

std::string CloudSaveTime()
{
    const Engine::DataNode& time = Cloud()["autoSaveDes"];
    return time.IsScalar() ? time.AsText() : "未知";
}

/// The server's information names no object for the package: nothing can be sent or fetched.
constexpr std::string_view NoPlace = "服务器没有给出云存档的位置";

/// The failure, and its cause where one is known.
std::string WithCause(std::string_view failure, std::string_view cause)
{
    return cause.empty() ? std::string(failure) : fmt::format("{}：{}", failure, cause);
}

Task<> Upload()
{
    const auto path = UserManager::Instance().CloudPackagePath();
    // Each step runs only if the one before it succeeded: the path is known, the package is sent,
    // and then the server is called. The success message needs all three.
    if (!path)
        Toast(WithCause("数据空 上传存档失败", NoPlace));
    else if (!co_await SaveManager::Instance().UploadCloudStorage(*path))
        Toast(WithCause("数据空 上传存档失败", CosManager::Instance().LastFailure));
    else if (App::IsSuccess(co_await App::ApiUploadSaveToCloudStorage(App::UploadDescription(), false)))
        Toast("上传存档成功");
}

Task<> Restore()
{
    const auto path = UserManager::Instance().CloudPackagePath();
    // A folder found where the game's own was takes none of the restore, which the server would count all the same.
    Engine::Files::FolderLock::Confirm(Engine::Files::DataFolder());
    if (path)
        co_await App::ApiUploadReaderToCloudStorage();
    // Filled here when there is no path, and otherwise handed to the restore for its reason. If it
    // stays empty, the message names the failure alone.
    std::string refusal;
    if (!path)
        refusal = NoPlace;
    if (path && co_await SaveManager::Instance().ReaderCloudStorage(*path, &refusal))
        Toast("读取存档成功");
    else
        Toast(WithCause("读取存档失败", refusal));
}

/// While a transfer waits for the store, the dialog tells the player so, and holds every other button.
void ShowWait(MessageBoxPanel& dialog, std::string_view title, std::string_view text)
{
    dialog.Refresh(title, text, std::nullopt, {}, std::nullopt, {}).Show();
}

} // namespace

Task<> SettingOutsiderPanel::RunTransfer(Handle<SettingOutsiderPanel> panel, Task<> transfer, std::string failure)
{
    // Exceptions end here, so that the state is fetched below after a failure as well. Handlers
    // are tried in order, so the one for request errors must stay ahead of the general one.
    try {
        co_await transfer;
    } catch (const Tool::RequestError& error) {
        // Which call failed, and how, is for the log.
        Log::Error("{} {}", failure, error.what());
        Toast(fmt::format("{}：服务器没有应答，请检查网络后再试", failure));
    } catch (const std::exception& error) {
        Log::Error("{} {}", failure, error.what());
        if (SaveManager::IsLastingFailure(error))
            TellSaveFailure(SaveManager::FailureText(error, failure));
        else
            Toast(SaveManager::FailureText(error, failure));
    }
    co_await ReadCloudState(panel);
}

Task<> SettingOutsiderPanel::ReadCloudState(Handle<SettingOutsiderPanel> panel)
{
    bool isRead = true;
    try {
        // Without a login a missing state is no failure. With one, anything but a map counts as
        // unread.
        co_await UserManager::Instance().UpdateGetCloudStorageInfo();
        // A refusal has been shown, and leaves no state.
        isRead = !UserManager::Instance().IsLogin() || Cloud().IsMap();
    } catch (const std::exception& error) {
        Log::Error("[SettingOutsiderPanel] 无法读取云存档的状态 {}", error.what());
        isRead = false;
    }
    // Only the failure is drawn from here. The panel may have gone during the await, so the handle
    // is tested first.
    if (!isRead && panel)
        panel->RenderUnread();
}

void SettingOutsiderPanel::OnInitialized()
{
    VolumePanel::OnInitialized();
    BtnUpload->Clicked += {this, &SettingOutsiderPanel::OnClickUpload};
    BtnReader->Clicked += {this, &SettingOutsiderPanel::OnClickReader};
}

void SettingOutsiderPanel::OnShow()
{
    VolumePanel::OnShow();
    // Listening starts before the fetch, so that its event is not missed. The direct call at the
    // end draws what is already known without waiting for the reply.
    _wiring.Listen(this, &SettingOutsiderPanel::OnUpdateCloudStorageEvent);
    _wiring.Listen(this, &SettingOutsiderPanel::OnUpdateSaveData);
    Spawn(Lifetime::Application(), ReadCloudState(this));
    OnUpdateCloudStorageEvent({});
}

void SettingOutsiderPanel::OnHide()
{
    VolumePanel::OnHide();
    // An event that comes while the panel is hidden no longer draws it; the next showing starts
    // from the current state.
    _wiring.Clear();
}

void SettingOutsiderPanel::OnUpdateCloudStorageEvent(const Event::UpdateCloudStorageEvent&)
{
    if (Cloud().IsNull())
        return;
    TxtUpload->SetText(fmt::format("今日剩{0}次", UploadsLeft()));
    TxtReader->SetText(fmt::format("今日剩{0}次", RestoresLeft()));
    // Restoring needs a save in the cloud, uploading does not. The day's counts leave both buttons
    // enabled: the click handlers check them, so that a press can say why it is refused.
    const bool hasSave = !Cloud()["autoSaveTime"].IsNull();
    BtnUpload->SetInteractable(true);
    BtnReader->SetInteractable(hasSave);
    UploadTimeText->SetText(hasSave ? fmt::format("当前云存档保存时间：{0}", CloudSaveTime()) : "暂无云存档");
}

void SettingOutsiderPanel::RenderUnread()
{
    // What was read before still serves the buttons; without it they stay held.
    UploadTimeText->SetText("无法读取云存档的状态");
    if (Cloud().IsNull()) {
        BtnUpload->SetInteractable(false);
        BtnReader->SetInteractable(false);
    }
}

void SettingOutsiderPanel::OnClickUpload()
{
    // The busy test covers both directions, because an upload and a restore share the same
    // routine.
    if (Cloud().IsNull() || IsBusy())
        return;
    if (UploadsLeft() <= 0) {
        Toast("上传次数不足");
        return;
    }
    MessageBoxPanel& dialog = GetUI<MessageBoxPanel>();
    ShowWait(dialog, "上传存档", "正在上传存档，请稍候……");
    // The count is taken after ShowWait has refilled the dialog, so it stands for this filling. If
    // it differs at the end, AwaitUpload leaves the dialog alone.
    _transfer = Spawn(Lifetime::Application(), AwaitUpload(this, Handle<MessageBoxPanel>(dialog), dialog.RefreshCount));
}

Task<> SettingOutsiderPanel::AwaitUpload(Handle<SettingOutsiderPanel> panel, Handle<MessageBoxPanel> dialog,
                                         int filling)
{
    co_await RunTransfer(panel, Upload(), "上传存档失败");
    // Unless something else has taken the dialog meanwhile.
    if (dialog && dialog->RefreshCount == filling)
        dialog->Hide();
}

void SettingOutsiderPanel::OnClickReader()
{
    if (Cloud().IsNull() || IsBusy())
        return;
    if (RestoresLeft() <= 0) {
        Toast("读取次数不足");
        return;
    }
    const std::string text =
        fmt::format("当前云存档保存时间：{0}"
                    "。读取云存档会将局外研究、强化、皮肤、成就、局内存档、功勋荣誉数量重置为上次存档时的状态，"
                    "请谨慎选择！\n是否确定读取该云存档？",
                    CloudSaveTime());
    // A handle is bound instead of the bare pointer, so that ConfirmRestore can tell whether the
    // panel has gone while the question stood open.
    GetUI<MessageBoxPanel>()
        .Refresh("读取云存档", text, "确定读取", std::bind_front(ConfirmRestore, Handle<SettingOutsiderPanel>(this)),
                 "取消读取", {})
        .Show();
}

// The dialog stays until the end, so that no run is begun on a profile that is about to be replaced.
Task<bool> SettingOutsiderPanel::ConfirmRestore(Handle<SettingOutsiderPanel> panel)
{
    // Tested again, since the panel or the routine may have changed between the question and the
    // answer.
    if (!panel || panel->IsBusy())
        co_return false;
    ShowWait(GetUI<MessageBoxPanel>(), "读取云存档", "正在读取云存档，请稍候……");
    const Engine::Routine transfer = Spawn(Lifetime::Application(), RunTransfer(panel, Restore(), "读取存档失败"));
    // Stored in the panel so that IsBusy refuses another transfer while this one runs.
    panel->_transfer = transfer;
    // The condition holds its own copy of the routine, so the wait does not depend on the panel
    // staying alive.
    co_await WaitUntil([transfer] { return !transfer.IsRunning(); });
    co_return true;
}

} // namespace UI::Panels
