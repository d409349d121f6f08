/*
 * Grants abilities to a fighter and chooses which one to release. `AddAbility` loads the asset,
 * grants it and stores a release object in `Releases` under the same name; `RemoveAbility` undoes
 * both. Each frame the collected bits are cleared and handed to `Trigger`, which walks `Releases`
 * in order. A subscription made in `OnCStart` and ended in `OnCDestroy` keeps play speeds in step
 * with the attack speed attribute.
 */
#include "game/units/release/ability_release_component.h"

#include "config/battle_records.h"
#include "engine/core/log.h"
#include "foundation/asset_manager.h"
#include "game/units/fight_character_base.h"
#include "game/units/target_component.h"
#include "gas/game/ability_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/timeline/timeline_ability.h"

using namespace GAS::Runtime;

FightCharacterBase& CAbilityReleaseComponent::Fight() const
{
    return Sibling(_fight);
}

CTargetComponent& CAbilityReleaseComponent::CTarget() const
{
    return Sibling(_target);
}

void CAbilityReleaseComponent::AddAbility(const cfg::data::TAbilityInfo& row)
{
    const GAbilityLib::AbilityInfo* entry = GAbilityLib::AbilityMap().Find(row.Ability);
    const auto asset = entry ? Manager::AssetManager::Instance().LoadAsset<AbilityAsset>(entry->AssetPath) : nullptr;
    // An unknown ability name and an asset that fails to load both end here, before anything is
    // granted.
    if (!asset) {
        Log::Error("[CAbilityReleaseComponent][AddAbility] 添加能力失败 {} {}", row.Key, row.Ability);
        return;
    }
    AbilityContainer& abilities = Fight().ASC->AbilityContainer();
    // An ability the fighter already has is not granted twice; the null `spec` leads to the
    // warning, and the existing release stays.
    const auto spec = abilities.HasAbility(row.Ability) ? nullptr : abilities.GrantAbility(CreateAbility(asset));
    if (!spec) {
        Log::Warning("[CAbilityReleaseComponent][AddAbility] 添加能力失败 已存在 {} 能力", row.Ability);
        return;
    }

    // The row's address is stored, and the release object keeps a reference to it, so the row must
    // outlive the ability.
    spec->UserData.TryAdd(Tools::GasTools::AbilityInfoKey, &row);
    Releases.Add(row.Ability,
                 Game::Character::AbilityRelease::Release::AbilityReleaseFactory::Create(*this, spec, row));
    // The change callback reports only later changes, so a new ability has to be given the present
    // speed here.
    SyncASpeed(Fight().Attribute->FASpeed.CurrentValue());
}

void CAbilityReleaseComponent::RemoveAbility(const cfg::data::TAbilityInfo& row)
{
    // The release is removed even when the ability system is already gone.
    if (Fight().ASC)
        Fight().ASC->AbilityContainer().RemoveAbility(row.Ability);
    Releases.Remove(row.Ability);
}

bool CAbilityReleaseComponent::Trigger(int bits)
{
    // Order is priority. One that is wanted but cannot be activated lets the next one try, and the
    // first success ends the loop, so at most one is released per call.
    for (const auto& [name, release] : Releases) {
        // The copy outlives a release that takes its own entry away.
        if (release->Trigger(bits) && std::shared_ptr(release)->Release())
            return true;
    }
    return false;
}

bool CAbilityReleaseComponent::IsAttackRange() const
{
    const auto& attribute = Fight().Attribute;
    // A target exactly at the range limit counts as in range; a fighter without attributes has
    // none in range.
    return attribute && CTarget().GetTargetDistance() <= attribute->FAttackRangeValue.CurrentValue();
}

FightCharacterBase* CAbilityReleaseComponent::GetAttackRangeTarget() const
{
    return IsAttackRange() ? CTarget().GetTarget() : nullptr;
}

void CAbilityReleaseComponent::OnCStart()
{
    if (const auto& attribute = Fight().Attribute)
        attribute->FASpeed.RegisterPostCurrentValueChange({this, &CAbilityReleaseComponent::OnASpeedChange});
}

void CAbilityReleaseComponent::OnCDestroy()
{
    Releases.Clear();
    Action = 0;
    if (const auto& attribute = Fight().Attribute)
        attribute->FASpeed.UnregisterPostCurrentValueChange({this, &CAbilityReleaseComponent::OnASpeedChange});
}

void CAbilityReleaseComponent::OnASpeedChange(AttributeBase&, float, float newValue)
{
    SyncASpeed(newValue);
}

void CAbilityReleaseComponent::SyncASpeed(float attackSpeed)
{
    for (const auto& [name, release] : Releases) {
        auto* timeline = dynamic_cast<TimelineAbilitySpec*>(release->Ability.get());
        // Other kinds of ability, and rows not marked for attack speed, keep their own pace. An
        // attack speed of 150 plays at 1.5.
        if (timeline && release->IsASpeed)
            timeline->SetPlaySpeed(attackSpeed / 100);
    }
}
