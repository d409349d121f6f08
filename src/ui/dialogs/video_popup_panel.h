#pragma once

#include "ui/framework/ui_manager.h"

namespace Engine {
class Button;
class Image;
class Label;
class VideoPlayer;
} // namespace Engine

namespace UI::Panels {

/// Plays one clip in a loop, under a title.
class VideoPopupPanel final : public PanelBase {
public:
    /// The title and either button may be left out of the template.
    Handle<Engine::Label> TitleText;
    Handle<Engine::Image> VideoDisplay;
    Handle<Engine::Button> ConfirmBtn;
    Handle<Engine::Button> CloseBtn;
    std::string VideoResAddress;
    DESCRIBE_DERIVED(PanelBase, TitleText, VideoDisplay, ConfirmBtn, CloseBtn, VideoResAddress)

    int Layout() const override { return Layout3; }

    /// Takes effect at the next showing. Without a title the last one stays.
    VideoPopupPanel& SetVideo(std::string address, std::optional<std::string_view> title = {});

    void Clear() override;
    void OnDestroyed() override { Clear(); }

protected:
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Play();
    void Stop();

    Handle<Engine::VideoPlayer> _videoPlayer;
};

} // namespace UI::Panels
