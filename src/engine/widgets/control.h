#pragma once

#include "engine/core/delegate.h"
#include "engine/tween/tween.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer.h"

namespace Engine {

/// `Selected` is the control that was pressed last.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class ControlTransition { None, ColorTint };
DESCRIBE_ENUM(ControlTransition, None, ColorTint)

struct ControlColors {
    Color Normal;
    Color Highlighted = Color::FromRgb(0xfff2dc);
    Color Pressed = Color::FromRgb(0xdcd2c8);
    Color Selected;
    Color Disabled = Color::FromRgb(0xb4b0ae, 0.8f);
    float Multiplier = 1;
    float FadeDuration = 0.1f;
    DESCRIBE_FIELDS(Normal, Highlighted, Pressed, Selected, Disabled, Multiplier, FadeDuration)

    /// The multiplier included.
    Color Of(ControlState state) const;
};

/// A widget that the player operates, and that shows by a tint what state it is in.
class Control : public Widget, public PressHandler {
public:
    /// What is tinted; by default the graphic of its own object.
    Handle<Graphic> TargetGraphic;
    ControlTransition Transition = ControlTransition::ColorTint;
    ControlColors Colors;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TargetGraphic", self.TargetGraphic);
        visit("Transition", self.Transition);
        visit("Colors", self.Colors);
        visit("Interactable", self._isInteractable);
    }

    /// Its own switch. A disabled control still keeps presses from what lies behind it.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// Whether it answers the player: it runs, and neither its switch nor a group above disables it.
    bool IsUsable() const;

    ControlState State() const { return _state; }
    bool IsSelected() const { return _isSelected; }
    void Deselect();
    void RefreshState();
    /// Call it after changing `Colors`.
    void RefreshTint() { ShowState(_state, true); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual void ShowState(ControlState state, bool isInstant);
    /// Forgets the pointer and drops the tint at once.
    virtual void ClearState();

private:
    ControlState DueState() const;

    ControlState _state = ControlState::Normal;
    bool _isInteractable = true;
    bool _isHovered = false;
    bool _isHeld = false;
    bool _isSelected = false;
    Tween _fade;
};

} // namespace Engine
