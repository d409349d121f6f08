/*
 * Fills the spell slots and runs the drag that casts a spell. SetSkill shows the spell, then
 * listens for changes to the lock and the points. In the fight bar, a drag creates a marker, moves
 * it, and on release stores its target in the spell before trying to cast. SkillScene is set only
 * while a marker exists, so the later drag steps do nothing if the start was refused.
 */
#include "ui/ingame/spells/skill_slots.h"

#include "config/battle_records.h"
#include "config/keys.h"
#include "engine/core/number_text.h"
#include "foundation/events/ui_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/ingame/field_points.h"
#include "ui/ingame/spells/skill_info_root.h"
#include "ui/ingame/spells/skill_markers.h"

namespace UI::Panels::PGameModeDefault {

void SkillSlot::SetSkill(GAS::Runtime::AbilitySpec* skill)
{
    Skill = skill;
    Node().SetActive(skill != nullptr);
    if (!skill)
        return;

    // Must run before UpdateCount, because it sets the key under which the points are looked up.
    ShowSpell(*Tools::GasTools::GetAbilityInfo(*skill));
    UpdateLock();
    _wiring.Listen(this, &SkillSlot::UpdateCount);
    _wiring.Listen(this, &SkillSlot::UpdateLock);
    UpdateCount();
}

void SkillSlot::ShowSpell(const cfg::data::TAbilityInfo& info)
{
    Icon->SetSprite(Sprites::OfIcon(info.Icon));
    Suo->SetSprite(Icon->GetSprite());
    CostImage->SetSprite(Sprites::OfIcon(info.Icon + "_次数"));

    const std::string* need = info.ReleaseNeeds.Find("AbilityPoint");
    IsAbilityCostPoint = need != nullptr;
    if (need) {
        // The text holds a key and an amount: "Fire,2" would make each cast cost 2 points of
        // "Fire". A text without a comma throws at the second part.
        const std::vector<std::string> cost = Engine::Split(*need, ",");
        AbilityCostKey = cost.at(0);
        AbilityCostValue = Engine::ParseInt(cost.at(1));
    }
}

int SkillSlot::PointsLeft() const
{
    return GameModeDefault::Running().Save->GetAbilityPoint().GetOr(AbilityCostKey);
}

void SkillSlot::UpdateLock(const Event::AddBuildEvent&)
{
    // The visibility of this image is the lock itself: IsLocked reads it back, so hiding it for
    // looks alone would unlock the slot.
    Suo->Node().SetActive(GameModeDefault::Running().GetBuildsByInfo(Manager::BuildKeys::MoFaXiaoWu).empty());
}

void SkillSlot::UpdateCount(const Event::GameAbilityPointUpdate&)
{
    CostText->SetText(std::to_string(PointsLeft()));
}

void SkillSlot::OnPointerDown(const PointerEvent& /*event*/)
{
    if (IsLocked())
        Toast("修复圣像并建设魔法小屋后解锁");
}

void UIFightSkillItem::ShowSpell(const cfg::data::TAbilityInfo& info)
{
    SkillSlot::ShowSpell(info);
    Duration->SetSprite(Icon->GetSprite());
    NameText->SetText(info.Name);

    const std::string* marker = info.ReleaseNeeds.Find("DragDropSkill");
    IsDrag = marker != nullptr;
    if (marker)
        DragTemplate = *marker;
}

void UIFightSkillItem::OnFrame()
{
    if (!Skill)
        return;
    const float remaining = Skill->GetCooldownRemaining();
    // With 3 of 12 seconds left the fill is 0.25. Testing the remainder first avoids a division
    // once the cooldown is over.
    Duration->FillAmount = remaining > 0 ? remaining / Skill->GetCooldownDuration() : 0;
}

void UIFightSkillItem::OnBeginDrag(const PointerEvent& event)
{
    // Cooldown and points are not checked until Cast, so a spell that is not ready can still be
    // aimed.
    if (!Skill || !IsDrag || IsLocked())
        return;
    const std::string address = Engine::Template::AddressOf("Prefabs/Skill/" + DragTemplate);
    const Vec3 place(Field::ScreenToWorld(event.Position), 0);
    const SceneObject* marker = GameModeDefault::Running().AddSceneEffect(address, place);
    if (!marker)
        return;
    SkillScene = marker->RequireComponent<UI::Skill::SkillSceneBase>();
    SkillScene->SetSkill(*Tools::GasTools::GetAbilityInfo(*Skill));
    SkillRoot->BtnCancel->Node().SetActive(true);
}

void UIFightSkillItem::OnDrag(const PointerEvent& event)
{
    if (!SkillScene)
        return;
    SkillScene->Node().SetPosition(Vec3(Field::ScreenToWorld(event.Position), 0));
    SkillScene->Node().SetActive(!IsOverCancel(event));
}

void UIFightSkillItem::OnEndDrag(const PointerEvent& event)
{
    if (!SkillScene)
        return;
    // The target has to be read before DropMarker gives the marker back to the pool. It is stored
    // even when the cast is then cancelled.
    Skill->UserData[Tools::GasTools::SkillConfirmKey] = SkillScene->SkillConfirm();
    DropMarker();
    if (!IsOverCancel(event))
        Cast();
}

bool UIFightSkillItem::IsOverCancel(const PointerEvent& event) const
{
    return SkillRoot->BtnCancel->ContainsScreenPoint(event.Position);
}

void UIFightSkillItem::DropMarker()
{
    // SkillScene is cleared before the release, so a second call only hides the cancel button. If
    // the slot is disabled during a drag, this also makes the later OnEndDrag return without
    // casting.
    if (const auto marker = std::exchange(SkillScene, nullptr))
        Manager::ObjectPoolManager::Instance().ReleaseObject(marker->Node());
    SkillRoot->BtnCancel->Node().SetActive(false);
}

void UIFightSkillItem::Cast()
{
    // Points are checked before activation but paid after it, so a refused activation costs
    // nothing. With a price of 2 and 1 point left, the spell is not even tried.
    if (IsAbilityCostPoint && PointsLeft() < AbilityCostValue) {
        Toast("没有技能消耗点，无法释放技能。");
        return;
    }
    if (!Skill->TryActivateAbility()) {
        Toast("等待冷却结束后使用。");
        return;
    }
    if (IsAbilityCostPoint) {
        GameModeDefault::Running().Save->AddAbilityPoint(AbilityCostKey, -AbilityCostValue);
        Event::Bus().TriggerEvent<Event::UseSkillAbilityEvent>();
    }
}

} // namespace UI::Panels::PGameModeDefault
