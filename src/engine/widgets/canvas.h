#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/rect_transform.h"

namespace Engine {

class Camera;

/// The root of all widgets, drawn above the world. It covers the screen and is at least `MinSize` units large: a screen
/// of another shape makes it wider or taller. Its object stays at the origin, so the world position of a widget is in
/// canvas units from the centre of the screen. There is one to an application.
class Canvas final : public Drawable {
public:
    static constexpr Vec2 MinSize{1280, 640};

    /// Optional: kept at the canvas's size, for those who convert between it and the screen. It draws nothing.
    Handle<Camera> ViewCamera;
    DESCRIBE_DERIVED(Drawable, ViewCamera)

    /// Null without one.
    static Canvas* Current();
    /// Screen pixels to a canvas unit.
    static float Scale();
    static Affine ToScreen();

    /// The topmost object that takes a press at a point of the screen, or null.
    SceneObject* ObjectAt(Vec2 screenPoint);
    /// Follows the screen's size and lays out what has changed.
    void Refresh();

    void OnCreated() override;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return true; }
};

} // namespace Engine
