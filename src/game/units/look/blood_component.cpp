/*
 * Draws bars by setting a fill sprite's width to a share of its back's. A fighter's health bar is
 * redrawn when its health changes and when it is enabled, and its colours also when it joins a
 * camp. The skill bar and the wall's bar are worked out anew on every frame instead.
 */
#include "game/units/look/blood_component.h"

#include "config/battle_records.h"
#include "engine/render/sprite_renderer.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "game/units/formation/camp_info.h"
#include "game/units/formation/formation_component.h"
#include "game/units/release/ability_release_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/abilities/ability_spec.h"

namespace {

// The width comes from the back and the height from the fill itself: a share of 0.25 on a back 2
// wide gives 0.5.
void Fill(Engine::SpriteRenderer& fill, const Engine::SpriteRenderer& back, float share)
{
    // Health above its most, as a heal may briefly give, must not draw the bar beyond its back.
    fill.Size = Vec2(Engine::Clamp01(share) * back.ShownSize().x, fill.ShownSize().y);
}

// 30 of 120 gives 0.25. Without attributes, or with a maximum of 0, the share is 0, which also
// avoids a division by zero.
float HealthShare(const FightCharacterBase& fight)
{
    const float most = fight.Attribute ? fight.Attribute->FBloodMax.CurrentValue() : 0;
    return most > 0 ? fight.Attribute->FBlood.CurrentValue() / most : 0;
}

// Switches the children and not the bar's own node, so that the component there stays on and can
// show them again.
void ShowParts(const SceneObject& bar, bool isShown)
{
    for (SceneObject* part : bar.Children())
        part->SetActive(isShown);
}

} // namespace

void MBloodComponent::OnCreated()
{
    Fight = Node().GetComponentInParent<FightCharacterDefault>();
    Fight->OnBloodUpdateAction += {this, &MBloodComponent::UpdateBlood};
    Fight->CFormation().OnUpdateRootAction += {this, &MBloodComponent::UpdateFactionColor};
}

void MBloodComponent::OnEnabled()
{
    // Also on each new life of a pooled fighter, whose bar would otherwise show the last user's health and side.
    UpdateBlood();
    UpdateFactionColor();
}

void MBloodComponent::UpdateBlood()
{
    if (!BgImage || !ValueImage)
        return;
    const float share = HealthShare(*Fight);
    Fill(*ValueImage, *BgImage, share);

    if (IsLoseBloodShow) {
        // A dead fighter's bar is hidden too, although its share is below 1.
        ShowParts(Node(), share < 1 && !Fight->IsRealKilled());
    } else {
        BgImage->Node().SetActive(true);
        ValueImage->Node().SetActive(true);
    }
}

void MBloodComponent::UpdateFactionColor()
{
    if (!IsSetFactionColor || !BgImage || !ValueImage)
        return;
    const auto* mode = Game::Modes::Default::GameModeDefault::Current();
    // The side is read from the tree, not from `Power`. A fighter that is in no camp yet has
    // another root, so it gets the enemy's colours until it joins and the event repaints it.
    const bool isPlayers = mode && Fight->CFormation().GetRoot() == mode->PlayerCampInfo->RootFormation.get();
    BgImage->Color = Color::FromRgb(isPlayers ? 0x548235 : 0x640000);
    ValueImage->Color = Color::FromRgb(isPlayers ? 0x00b050 : 0xbc1a1a);
}

void MBloodComponent::OnFrame()
{
    if (!SkillBgImage || !SkillValueImage || !Fight->RoleInfo || Fight->RoleInfo->Skills.empty())
        return;
    const auto release = Fight->CAbilityRelease().GetAbility(Fight->RoleInfo->Skills.front());
    const auto cooldown = release ? release->Ability->CheckCooldown() : GAS::Runtime::CooldownTimer();
    // The bar fills as the cooldown runs out: 2 seconds left of 8 give 0.75. Without a cooldown it
    // is full.
    Fill(*SkillValueImage, *SkillBgImage, cooldown.Duration > 0 ? 1 - cooldown.TimeRemaining / cooldown.Duration : 1);
}

void WallBloodBar::OnLateFrame()
{
    const float share = HealthShare(*Wall);
    Fill(*ValueImage, *BgImage, share);
    ShowParts(Node(), share < 1);
}
