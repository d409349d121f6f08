#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "foundation/events/mode_events.h"
#include "ui/framework/wiring.h"

namespace cfg::data {
struct TAbilityInfo;
}

namespace GAS::Runtime {
class AbilitySpec;
}

namespace UI::Skill {
class SkillSceneBase;
}

namespace UI::Panels::PGameModeDefault {

class SkillInfoRoot;

/// What the slots of both spell bars show: a spell, its casts left, and a lock until the town has a magic hut.
class SkillSlot : public Engine::Component, public Engine::PressHandler {
public:
    Handle<Image> Icon;
    /// The lock.
    Handle<Image> Suo;
    Handle<Image> CostImage;
    Handle<Label> CostText;
    DESCRIBE_FIELDS(Icon, Suo, CostImage, CostText)

    Handle<GAS::Runtime::AbilitySpec> Skill;
    /// Whether a cast costs ability points, which ones, and how many.
    bool IsAbilityCostPoint = false;
    std::string AbilityCostKey;
    int AbilityCostValue = 0;

    /// Without a spell the slot is hidden.
    void SetSkill(GAS::Runtime::AbilitySpec* skill);
    void OnHide() { _wiring.Clear(); }

    void OnDestroyed() override { OnHide(); }
    void OnPointerDown(const PointerEvent& event) override;

protected:
    virtual void ShowSpell(const cfg::data::TAbilityInfo& info);

    bool IsLocked() const { return Suo->Node().IsActive(); }
    int PointsLeft() const;

private:
    void UpdateLock(const Event::AddBuildEvent& = {});
    void UpdateCount(const Event::GameAbilityPointUpdate& = {});

    Wiring _wiring;
};

/// A slot of the read-only bar, which is shown outside fights.
class UIFightSkillViewItem final : public SkillSlot {};

/// A slot of the fight bar. Its spell is dragged onto the field and cast where it is let go.
class UIFightSkillItem final : public SkillSlot, public Engine::DragHandler {
public:
    Handle<SkillInfoRoot> SkillRoot;
    /// Filled by what is left of the cooldown.
    Handle<Image> Duration;
    Handle<Label> NameText;
    DESCRIBE_DERIVED(SkillSlot, SkillRoot, Duration, NameText)

    /// Whether the spell is placed by dragging, and the name of its marker.
    bool IsDrag = false;
    std::string DragTemplate;
    /// The marker, during a drag.
    LifeHandle<UI::Skill::SkillSceneBase> SkillScene;

    void OnFrame() override;
    void OnDisabled() override { DropMarker(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void ShowSpell(const cfg::data::TAbilityInfo& info) override;

private:
    bool IsOverCancel(const PointerEvent& event) const;
    void DropMarker();
    void Cast();
};

} // namespace UI::Panels::PGameModeDefault
