#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace Velmor::Types {
class MultiConditionActivator;
}

namespace UI {

/// The layers of the canvas, from the bottom: screens, information pop-ups, dialogs, tutorial prompts, loading screen.
enum UILayout : int { Layout1, Layout2, Layout3, Layout4, Layout5 };

/// How panels, which lie below the game's rules, reach the switch that pauses a game. The application fills in
/// `Engine::Shared<PauseHook>()`.
struct PauseHook {
    /// The current game's play activator, or null without a game.
    std::function<Velmor::Types::MultiConditionActivator*()> PlayActivator;
};

/// Base of every screen, dialog and overlay. A panel is made hidden by `UIManager` and then lives, shown or hidden,
/// until it is removed.
class PanelBase : public Engine::Component {
public:
    /// Holds the game paused while the panel is visible.
    bool IsGamePause = false;
    DESCRIBE_FIELDS(IsGamePause)

    /// A `UILayout`.
    virtual int Layout() const { return Layout1; }
    /// Left in place by the clean-ups of a game's start and end (`RemoveAllUI`, `HideAllUI`).
    virtual bool OutlivesGames() const { return false; }

    bool IsVisible() const { return Node().IsActiveInScene(); }

    /// Only for `UIManager`, on a new panel.
    void Initialized();
    /// Puts a hidden panel on top of its layer; a visible one stays where it is.
    void Show();
    /// An override ends by calling this.
    virtual void Hide();

    virtual bool OnIsGamePause() { return false; }
    /// Releases what the panel holds.
    virtual void Clear() {}

protected:
    /// Once, before the first showing: the place to attach listeners.
    virtual void OnInitialized() {}
    /// Overrides of these two call the base first.
    virtual void OnShow();
    virtual void OnHide();
};

} // namespace UI
