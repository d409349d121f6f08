#pragma once

#include "game/mode/fwd.h"
#include "ui/choosers/card_choose_panel.h"

namespace UI::Panels {

/// The draw of a magic card.
class MSkillCardChoosePanel final : public CardChoosePanel {
protected:
    void Deal() override;
};

/// One magic card: further casts of a spell, or a strengthening that makes later draws dearer.
class MSkillCardChooseItem final : public CardChooseItem {
public:
    const cfg::data::MSkillCard* Info = nullptr;

    void Refresh(const cfg::data::MSkillCard& card);
    void OnClickOkButton() override;
};

} // namespace UI::Panels
