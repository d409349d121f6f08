#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/ui_manager.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace UI::Panels {

/// Covers everything, and swallows all input, while a game starts or ends.
class GameLoadingPanel final : public PanelBase {
public:
    float MinTime = 2;
    /// Seconds before the screen may close.
    float CurTime = 0;
    Handle<Engine::Image> ValueProgress;
    Handle<Engine::Label> Text;
    /// Whether it has been asked to close.
    bool IsClose = false;
    DESCRIBE_DERIVED(PanelBase, MinTime, ValueProgress, Text)

    int Layout() const override { return Layout5; }

    /// On a visible screen it drops a request to close and starts the minimum time anew.
    void Open(bool isShowAnim = false);
    /// The bar gets there in a second.
    void SetProgress(float value);
    /// After `time` seconds, or when the minimum time is over if that is later.
    void Close(float time);

    void OnFrame() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void Rearm();

    Tween _fillTween;
};

} // namespace UI::Panels
