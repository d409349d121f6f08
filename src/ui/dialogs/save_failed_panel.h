#pragma once

#include "ui/framework/ui_manager.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace UI::Panels {

/// Tells the player that what they earned could not be written. It lies above the dialogs, so that one opened in the
/// same step cannot cover it, and below the loading screen, so that it is seen once that has gone; a game's start or
/// end leaves it in place. It stays until the player closes it.
class SaveFailedPanel final : public PanelBase {
public:
    Handle<Engine::Label> Title;
    Handle<Engine::Label> Context;
    Handle<Engine::Button> OkBtn;
    Handle<Engine::Button> CloseBtn;
    DESCRIBE_DERIVED(PanelBase, Title, Context, OkBtn, CloseBtn)

    int Layout() const override { return Layout4; }
    bool OutlivesGames() const override { return true; }

    /// A later failure takes the place of the one shown.
    void Tell(std::string_view failure);

    /// Over the tutorial's prompts too, which share its layer.
    void OnLateFrame() override;

protected:
    void OnInitialized() override;
};

} // namespace UI::Panels

namespace UI {

/// Short for `GetUI<SaveFailedPanel>().Tell(failure)`.
void TellSaveFailure(std::string_view failure);

} // namespace UI
