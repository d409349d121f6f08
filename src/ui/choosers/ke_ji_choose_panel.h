#pragma once

#include "engine/render/sprite.h"
#include "game/mode/fwd.h"
#include "ui/choosers/card_choose_panel.h"

#include <array>

namespace UI::Panels {

/// The draw of a technology (KeJi).
class KeJiChoosePanel final : public CardChoosePanel {
protected:
    void Deal() override;
    std::optional<std::string> RefreshRefusal() const override;
};

/// The card of one technology.
class KeJiChooseItem final : public CardChooseItem {
public:
    /// Living, production and military.
    static constexpr std::array TypeNames{"生活", "生产", "军事"};

    Handle<Engine::Image> TypeIcon;
    Handle<Engine::Label> TypeTitle;
    Handle<Engine::Image> Frame;
    /// The icon and the frame of each type.
    std::vector<Engine::SpriteRef> BuildTypeSprites, FrameSprites;
    DESCRIBE_DERIVED(CardChooseItem, TypeIcon, TypeTitle, Frame, BuildTypeSprites, FrameSprites)

    const cfg::data::Techs* Info = nullptr;

    void Refresh(const cfg::data::Techs& tech);
    void OnClickOkButton() override;
};

} // namespace UI::Panels
