/*
 * Wraps a granted ability in an object that is asked twice: `Trigger` tells whether it is wanted
 * now, and `Release` then tries to activate it. The configuration row supplies the cooldown and
 * the actions that ask for it, and the factory picks the class by ability name. `Trigger` changes
 * no state, so a wanted ability that fails to activate can simply be tried again.
 */
#include "game/units/release/ability_release.h"

#include "config/battle_records.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_base.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/game/ability_lib.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;

namespace Game::Character::AbilityRelease::Release {

bool AbilityReleaseBase::Release()
{
    return Ability->TryActivateAbility();
}

AIAbilityRelease::AIAbilityRelease(CAbilityReleaseComponent& owner, std::shared_ptr<AbilitySpec> ability,
                                   const cfg::data::TAbilityInfo& info)
    : AbilityReleaseBase(owner, std::move(ability), info.IsASpeed), Info(info)
{
    Ability->Cooldown.Duration = info.Duration;
    for (const std::string& name : info.ReleaseAction)
        Actions.push_back(Engine::ParseEnum<AbilityReleaseAction>(name));
    // `Passive` leaves the list because it needs no bit: it makes the ability due by itself until
    // the first success. `std::erase` returns the number removed, which tells whether it was
    // there.
    m_isPassive = std::erase(Actions, AbilityReleaseAction::Passive) > 0;
    Log::Info("AIAbilityRelease {0} 配置了 Passive 被动释放：{1}", info.Name, Engine::BoolText(m_isPassive));
}

bool AIAbilityRelease::Trigger(int action)
{
    const bool isDue = m_isPassive && !m_isPassiveReleased;
    // One shared bit is enough: 3 (`AIAttack` and `AISkill`) asks for an ability that lists only
    // `AISkill`.
    const bool isAsked = std::ranges::any_of(Actions, [=](AbilityReleaseAction own) { return HasAction(action, own); });
    // The tag holds back a due passive as well, which stays due until the tag is gone.
    if ((!isDue && !isAsked) || FightRelease.Fight().ASC->HasTag(GTagLib::Fight_禁止释放技能()))
        return false;
    if (isDue)
        Log::Info("AIAbilityRelease {} Passive 释放", Info.Name);
    return true;
}

bool AIAbilityRelease::Release()
{
    if (!::Tools::GasTools::IsAllowAbilityRelease(FightRelease, Info) || !AbilityReleaseBase::Release())
        return false;
    // Reached only after a successful activation; from then on a passive ability answers only to
    // its listed bits.
    m_isPassiveReleased = m_isPassive;
    return true;
}

bool ACaiTaReleaseAction::Release()
{
    // From 3 the first three attempts count down to 0, and the fourth reaches -1, resets the
    // counter and looks for the nearest foe. Attempts count even when the activation below fails.
    if (--CaiTaWait < 0) {
        CaiTaWait = AttemptsBetweenTurns;
        const FightCharacterBase& king = FightRelease.Fight();
        if (auto* nearest = king.Mode().GetPositionNearestCharacter(king.GetAllFoePowerMask(), king.GetPosition()))
            FightRelease.CTarget().AddTarget(nearest);
    }
    return AIAbilityRelease::Release();
}

std::shared_ptr<AbilityReleaseBase> AbilityReleaseFactory::Create(CAbilityReleaseComponent& owner,
                                                                  std::shared_ptr<AbilitySpec> ability,
                                                                  const cfg::data::TAbilityInfo& info)
{
    using namespace GAbilityLib;
    const std::string& name = info.Ability;
    // These three are refused by name, even if the ability map contains them.
    const bool isSpell =
        name == AS_WanJia_HuoQiu().Name || name == AS_WanJia_LeiJi().Name || name == AS_WanJia_ZhiLiao().Name;
    if (isSpell || !AbilityMap().Contains(name))
        throw Engine::KeyNotFoundError("no fighter can release '" + name + "'");
    if (name == AS_GeBuLingWang_CaiTa().Name)
        return std::make_shared<ACaiTaReleaseAction>(owner, std::move(ability), info);
    return std::make_shared<AIAbilityRelease>(owner, std::move(ability), info);
}

} // namespace Game::Character::AbilityRelease::Release
