#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace UI::Panels {

/// The daily gift on the main menu: what it holds, how many claims are left today, and the button that claims one.
class DailyGiftView final : public Engine::Component {
public:
    Handle<Label> Des;
    Handle<Button> ClaimBtn;
    DESCRIBE_FIELDS(Des, ClaimBtn)

    void OnCreated() override;
    /// Looks every frame, since the count also changes at midnight and with a restored profile.
    void OnLateFrame() override;

private:
    std::optional<int> _shownClaims;
};

} // namespace UI::Panels
