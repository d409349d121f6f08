#pragma once

#include "engine/widgets/rect_transform.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace UI::Panels {

class PopupInfoPanel;

/// Base of the information boxes. Its own object sits on the target; the body stands beside it, on the side that has
/// more room, and slides up or down near the edges of the screen while its pointer mark stays level with the target.
class IPopupInfoShow : public Engine::Widget {
public:
    /// The pointer mark (Jiao, "corner"), a child of `Context`. Its picture points left.
    Handle<RectTransform> Jiao;
    /// The body, which moves sideways, and the content within it, which moves up and down.
    Handle<RectTransform> Context;
    Handle<RectTransform> InfoContext;
    Handle<Engine::Label> Title;
    /// Every box also shows the picture of what it describes, so that the player knows it at a glance.
    Handle<Engine::Image> Picture;
    /// From the target to the middle of the body.
    float UIDiffPos = 260;
    /// From the middle of the body to the pointer mark.
    float JiaoOffset = 190;
    /// How far the content slides.
    float InfoOffset = 90;
    DESCRIBE_FIELDS(Jiao, Context, InfoContext, Title, Picture, UIDiffPos, JiaoOffset, InfoOffset)

    Handle<PopupInfoPanel> Root;

    /// Places the parts for a point of the screen.
    void RefreshUI(Vec2 target);
    /// Slides a filled box further when a long text makes it overhang the top or the bottom of the area.
    void KeepWithin(RectTransform& area);

private:
    enum class Side { Left, Right };
    enum class Band { Top, Center, Bottom };

    /// For a target in that part of the screen.
    void SetPosition(Side side, Band band);
};

} // namespace UI::Panels
