#pragma once

#include "engine/widgets/button.h"

namespace UI::Panels::PGameModeDefault {

/// The spell bar of a fight, apart from its slots.
class SkillInfoRoot final : public Engine::Component {
public:
    /// Shown during a drag: a spell that is let go over it is not cast.
    Handle<RectTransform> BtnCancel;
    Handle<Button> MercenaryButton;
    DESCRIBE_FIELDS(BtnCancel, MercenaryButton)

    /// Shows the mercenary that the run can hire, if there is one.
    void UpdateNode();

    void OnCreated() override { BtnCancel->Node().SetActive(false); }
};

/// Makes its button hire a mercenary for gold.
class MercenarySkill final : public Engine::Component {
public:
    void OnCreated() override;

private:
    void OnMercenaryClick();
};

} // namespace UI::Panels::PGameModeDefault
