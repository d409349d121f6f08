#pragma once

#include "game/mode/fwd.h"
#include "ui/popups/i_popup_info_show.h"

// The information boxes that describe a row of a table.
namespace UI::Panels {

/// A kind of building: what it does, how long it takes, whom it employs and where it may stand.
class PBuildDesUI final : public IPopupInfoShow {
public:
    Handle<Engine::Label> LeftDes, RightDes, WeeklyDes, RenKoDes;
    DESCRIBE_DERIVED(IPopupInfoShow, LeftDes, RightDes, WeeklyDes, RenKoDes)

    void RefreshInfo(const cfg::data::Build& build);
};

/// A technology (KeJi).
class PKeJiDesUI final : public IPopupInfoShow {
public:
    Handle<Engine::Label> TextDes;
    DESCRIBE_DERIVED(IPopupInfoShow, TextDes)

    void RefreshInfo(const cfg::data::Techs& tech);
};

/// A food (ShiWu): its food value and its recipe.
class PShiWuDesUI final : public IPopupInfoShow {
public:
    Handle<Engine::Label> LeftDes, RightDes;
    DESCRIBE_DERIVED(IPopupInfoShow, LeftDes, RightDes)

    void RefreshInfo(std::string_view key);
};

} // namespace UI::Panels
