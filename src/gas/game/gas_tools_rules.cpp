/*
 * Answers the rule questions around abilities: who receives an attribute effect, which values an
 * ability has now, whether it may be released, and which fighters a layer mask or collider stands
 * for. An ability's configuration row travels in the user data of its spec, and GetAbilityInfo
 * fetches it from there. Release is checked first against a forbidding tag on the fighter and then
 * against the needs listed in that row.
 */
#include "gas/game/gas_tools.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/physics/collider.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_base.h"
#include "game/units/hit_range_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/abilities/ability_task.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace Tools::GasTools {

using namespace GAS::Runtime;
using cfg::data::TAbilityInfo;

namespace {

bool IsNeedMet(CAbilityReleaseComponent& fightRelease, std::string_view need, std::string_view parameter)
{
    if (need == "IsAttackRange")
        return fightRelease.IsAttackRange();
    if (need == "TargetRangeLess") {
        CTargetComponent& aim = fightRelease.CTarget();
        // The target is tested first, so the distance is not asked for without one. A distance
        // equal to the parameter still counts.
        return aim.GetTarget() && aim.GetTargetDistance() <= Engine::ParseFloat(parameter);
    }
    if (need == "CityBuilds")
        return Engine::ParseInt(parameter) < std::ssize(GameModeDefault::Running().GetCityBuilds());
    if (need == "CityNoBeReliedBuilds")
        return Engine::ParseInt(parameter) < std::ssize(GameModeDefault::Running().GetCityNoBeReliedBuilds());
    // The skill bar keeps keys of its own in the same map.
    return true;
}

} // namespace

EffectSpecRef GApplyGameplayEffect(GBuildBlockAchieve& achieve, std::string_view key, float value,
                                   std::string_view frontName)
{
    const cfg::data::Attribute& row = Manager::GameTables().TBAttribute[key];
    // Only roles 0 and 1 have a receiver here; another role gives an empty reference.
    if (row.AttributeRole != 0 && row.AttributeRole != 1)
        return {};

    const GameplayEffectPtr effect = GetEffectCustom(row.AttributeRole, row.Key, value, true, frontName);
    // Role 0 lands on the game mode's own component, role 1 on that of the building.
    const auto receiver = row.AttributeRole == 0 ? GameModeDefault::Running().ASC : achieve.ASC;
    const EffectSpecRef spec = receiver->ApplyGameplayEffectToSelf(effect);
    // Ties the applied spec to the building it came from, even when the game mode is the receiver.
    if (spec)
        spec->UserData = Handle<GBuildBlockAchieve>(achieve);
    return spec;
}

const TAbilityInfo* GetAbilityInfo(const AbilitySpec& spec)
{
    // The pointer form of any_cast gives null instead of throwing when the entry is absent or
    // holds another type.
    const auto* row = std::any_cast<const TAbilityInfo*>(spec.UserData.Find(AbilityInfoKey));
    return row ? *row : nullptr;
}

const TAbilityInfo* GetAbilityInfo(const AbilityTaskBase& task)
{
    return GetAbilityInfo(task.Spec());
}

std::vector<float> GetAbilityValues(const GameModeDefault& mode, const TAbilityInfo& info)
{
    // A copy, so the changes below do not pile up in the configuration row. Two changes of 2 and 3
    // on an index holding 10 give 15.
    std::vector<float> values = info.Values;
    if (const auto* changes = mode.AbilityValueCache.Find(info.Key)) {
        for (const GameModeDefault::AbilityValue& change : *changes)
            values.at(change.Index) += change.Value;
    }
    return values;
}

bool IsAllowAbilityRelease(CAbilityReleaseComponent& fightRelease, const TAbilityInfo& info)
{
    // The tag overrules the needs, so an ability without any needs is refused as well.
    if (fightRelease.Fight().ASC->HasTag(GTagLib::Fight_禁止释放技能()))
        return false;
    for (const auto& [need, parameter] : info.ReleaseNeeds) {
        if (!IsNeedMet(fightRelease, need, parameter))
            return false;
    }
    return true;
}

std::vector<FightMaskType> GetFightTypes()
{
    using enum FightMaskType;
    return {BuBing, Boss, GongBing, JingYingGuai, QiBing, GongQiBing};
}

Engine::LayerMask GetFightMask(std::span<const FightMaskType> types)
{
    // The union of both sides' masks, for searches that do not care about allegiance.
    return GetFightMask(FightPowerType::Enemy, types) | GetFightMask(FightPowerType::Player, types);
}

Engine::LayerMask GetFightMask(FightPowerType power, std::span<const FightMaskType> types)
{
    return FightLayers::MaskOf(power, types);
}

FightCharacterBase* GetFightCharacterBase(const Engine::Collider2D* collider)
{
    if (!collider)
        return nullptr;
    // The fighter on the collider's own node wins; only without one does a hit collider lead to
    // its target.
    if (auto* fighter = collider->Node().GetComponent<FightCharacterBase>())
        return fighter;
    const auto* hitCollider = collider->Node().GetComponent<CHitColliderComponent>();
    return hitCollider ? hitCollider->Target.Get() : nullptr;
}

} // namespace Tools::GasTools
