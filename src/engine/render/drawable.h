#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Base of every component that is seen. While it is enabled, each camera that sees its layer draws it: by rising
/// `SortingOrder`, then from the top of the world down, so that nearer things cover those behind them, and at equal
/// height in the order of the scene's tree.
class Drawable : public Component {
public:
    int SortingOrder = 0;
    /// Added to the object's y for sorting: where its feet are.
    float SortOffset = 0;
    DESCRIBE_FIELDS(SortingOrder, SortOffset)

    /// The list's view is the world. Must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay, such as a canvas, is drawn once, above all cameras, by `SortingOrder` alone. Its view starts as the
    /// screen in pixels.
    virtual bool IsOverlay() const { return false; }
};

/// Sorts all drawables on and below its object as one thing standing at that object. Among themselves they go by
/// their own `SortingOrder` and then by the tree. Groups do not nest: the nearest one holds.
class SortingGroup final : public Component {
public:
    int SortingOrder = 0;
    float SortOffset = 0;
    DESCRIBE_FIELDS(SortingOrder, SortOffset)
};

} // namespace Engine
