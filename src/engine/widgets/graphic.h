#pragma once

#include "engine/widgets/rect_transform.h"

namespace Engine {

class DrawList;

/// A widget that shows something in its rectangle, above its parent and its earlier siblings. One to an object.
class Graphic : public MeasuredWidget {
public:
    Engine::Color Color;
    /// Whether it takes the presses that land on it, for a handler above it or just to keep them from what lies behind.
    bool BlocksInput = true;
    DESCRIBE_FIELDS(Color, BlocksInput)

    /// Multiplies the colour; the control that it belongs to shows its state with it.
    Engine::Color StateTint;

    virtual void Draw(DrawList& list, const Rect& area, Engine::Color color) = 0;
};

/// Fades everything on and below its object, and can withdraw it from the pointer.
class CanvasGroup final : public Widget {
public:
    /// What is invisible still takes presses.
    float Alpha = 1;
    /// Off, presses pass through to whatever lies behind.
    bool BlocksInput = true;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Alpha", self.Alpha);
        visit("BlocksInput", self.BlocksInput);
        visit("Interactable", self._isInteractable);
    }

    /// Off, the controls within are disabled.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

private:
    bool _isInteractable = true;
};

} // namespace Engine

using Engine::CanvasGroup;
