#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// An upright, orthographic view of the world, centred on its object. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    /// Cameras draw in rising order.
    int Depth = 0;
    Color Background = Color::Clear;
    DESCRIBE_FIELDS(OrthographicSize, Depth, Background)

    /// The part of the screen that it draws in, from (0, 0) to (1, 1).
    Rect Viewport{{0, 0}, {1, 1}};
    LayerMask CullingMask = Layers::All;

    /// The enabled camera that draws first; null without one.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> All();

    /// The viewport in screen pixels.
    Rect PixelViewport() const;
    /// Width over height of the viewport.
    float Aspect() const;
    /// The part of the world that it sees.
    Rect WorldBounds() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
