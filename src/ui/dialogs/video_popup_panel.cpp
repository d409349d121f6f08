/*
 * Plays a looping video into an image while the panel is visible. SetVideo only stores the address
 * and title; loading happens in Play, which OnShow calls, so the address has to be set before the
 * panel is shown.
 */
#include "ui/dialogs/video_popup_panel.h"

#include "engine/core/log.h"
#include "engine/render/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/asset_manager.h"

namespace UI::Panels {

VideoPopupPanel& VideoPopupPanel::SetVideo(std::string address, std::optional<std::string_view> title)
{
    VideoResAddress = std::move(address);
    // Without a title the one from the previous video stays.
    if (title && TitleText)
        TitleText->SetText(*title);
    return *this;
}

void VideoPopupPanel::Clear()
{
    Stop();
    if (VideoDisplay)
        VideoDisplay->SetSprite(nullptr);
}

void VideoPopupPanel::OnInitialized()
{
    PanelBase::OnInitialized();
    _videoPlayer = Node().AddComponent<Engine::VideoPlayer>();
    _videoPlayer->Loop = true;
    for (const Handle<Button>& button : {ConfirmBtn, CloseBtn}) {
        if (button)
            button->Clicked += {this, &VideoPopupPanel::Hide};
    }
}

void VideoPopupPanel::OnShow()
{
    PanelBase::OnShow();
    Play();
}

void VideoPopupPanel::OnHide()
{
    PanelBase::OnHide();
    Stop();
}

void VideoPopupPanel::Play()
{
    if (!VideoDisplay) {
        Log::Error("VideoPopupPanel 缺少 VideoDisplay");
        return;
    }
    // Wiped first, so that no frame of an earlier video remains during loading or after one of the
    // failures below.
    VideoDisplay->SetSprite(nullptr);
    if (VideoResAddress.empty()) {
        Log::Error("视频地址为空");
        return;
    }

    // The handle is captured by value, because the player calls this long after Play has returned.
    _videoPlayer->Target = [display = VideoDisplay](const Engine::SpriteRef& frame) { display->SetSprite(frame); };
    _videoPlayer->Clip = Manager::AssetManager::Instance().LoadAsset<Engine::VideoClip>(VideoResAddress);
    if (!_videoPlayer->Clip) {
        Log::Error("视频加载失败: {}", VideoResAddress);
        return;
    }
    _videoPlayer->Play();
    Log::Info("开始播放视频: {}", VideoResAddress);
}

void VideoPopupPanel::Stop()
{
    // Clear is public and may come before OnInitialized has created the player. Resetting the clip
    // drops the player's hold on it.
    if (_videoPlayer) {
        _videoPlayer->Stop();
        _videoPlayer->Clip = nullptr;
    }
}

} // namespace UI::Panels
