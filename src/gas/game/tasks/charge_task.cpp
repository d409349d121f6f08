/*
 * Drives one charge from its first frame to the reining in. Starting prepares the rider and
 * settles the target; each tick then steers towards it and tramples the foes within reach, with
 * the hits queued rather than dealt on the spot. Reaching or losing the target calls
 * TryEndAbility, which halts the rider and starts ReinIn, and the ability itself ends only after
 * that routine's animation. IsEnd, shared by these steps, keeps the ticks in between from moving
 * the rider again.
 */
#include "gas/game/tasks/charge_task.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "game/units/look/anim_component.h"
#include "game/units/move_component.h"
#include "game/units/target_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;
using namespace GAS::TaskSupport;

namespace {

/// A squadron meets the enemy all at once, so its hits are spread over frames.
constexpr std::string_view HitBudget = "OAS_QiBing_ChongFeng";
// The budget goes by one name for all riders, so they share it: 40 hits queued in one frame are
// spread as 15, 15 and 10.
constexpr int HitsPerFrame = 15;
/// In percent of the rider's attack.
constexpr float TrampleDamage = 200;

Task<> ReinIn(LifeHandle<FightCharacterDefault> rider, Handle<AbilitySpec> charge)
{
    // The ability may end and start again while the animation plays. A routine begun at count 4
    // that wakes at count 5 leaves without ending the newer charge.
    const int activation = charge->ActiveCount();
    CAnimComponent& anim = rider->Node().RequireComponent<CAnimComponent>();
    co_await anim.SetPayOneAnimation(CAnimComponent::SAnimationLayer::Action, CAnimComponent::SAnimationName::停马);
    if (!charge || charge->ActiveCount() != activation)
        co_return;
    rider->CMove()->StopMove();
    charge->TryEndAbility();
}

} // namespace

void OAS_QiBing_ChongFeng::OnStart(int)
{
    Fight = Owner().Node().RequireComponent<FightCharacterDefault>();
    CMove = Fight->CMove();
    CTarget = Fight->Node().RequireComponent<CTargetComponent>();

    DrawShortestWeapon();
    GeSpeedSpec = Owner().ApplyGameplayEffectToSelf(
        Tools::GasTools::GetGameplayEffectCache(GAS::GEffectEnum::GE_提升基础移速, Speed));
    Handles.clear();
    IsEnd = false;
    DamageValue = ChargeDamage();
    // This has to come before the target is read below, since a successful block replaces the
    // target in CTarget. A rider with this tag skips the roll.
    if (!Owner().HasTag(GTagLib::标签_铁皮罐头()))
        RollBlock();
    target = CTarget->GetTarget();
    _maxDamageCount = ValueOrZero(*this, MaxDamageCountIndex);
    MainThreadDispatcher::Instance().RegisterFrameBudget(HitBudget, HitsPerFrame);
}

void OAS_QiBing_ChongFeng::DrawShortestWeapon() const
{
    CWeaponComponent& arms = Fight->CWeapon();
    if (!arms.Weapons.empty())
        arms.SwitchWeapon(std::ranges::min(arms.Weapons, {}, &CWeaponComponent::WeaponBase::GetFAttackRange));
}

float OAS_QiBing_ChongFeng::ChargeDamage() const
{
    // The bonuses add up: 标签_骑枪冲刺 with 标签_铁皮罐头 gives 200 + 100 + 50 = 350 percent. Only the
    // charge's target takes this sum; those on the way take the plain 200.
    const auto bonus = [&](const GameplayTag& tag, float damage) { return Owner().HasTag(tag) ? damage : 0; };
    return TrampleDamage + bonus(GTagLib::标签_骑枪冲刺(), 100) + bonus(GTagLib::标签_骑枪冲刺2(), 200) +
           bonus(GTagLib::标签_骑枪冲刺3(), 300) + bonus(GTagLib::标签_铁皮罐头(), 50);
}

void OAS_QiBing_ChongFeng::RollBlock() const
{
    const Engine::LayerMask infantry = FightLayers::MaskOf(Fight->GetFoePower(), std::array{FightMaskType::BuBing});
    FightCharacterBase* blocker =
        GameModeDefault::Running().GetPositionNearestCharacter(infantry, Fight->GetPosition());
    if (!IsPresent(blocker))
        return;
    const float chance =
        blocker->Attribute->FBlocking.CurrentValue() - Fight->Attribute->FBlockingOffset.CurrentValue();
    // With a blocking value of 40 and an offset of 15 the chance is 25, so about one charge in
    // four is turned; a difference of zero or below never blocks.
    if (Engine::Random::Value() * 100 < chance)
        CTarget->AddTarget(blocker);
}

void OAS_QiBing_ChongFeng::OnTick(int, int, int)
{
    if (IsEnd)
        return;
    if (!target || target->IsKilled()) {
        TryEndAbility();
        CTarget->AddTarget(nullptr);
        return;
    }
    CMove->SetTarget(MoveSource::Skill, target->GetPosition(), false);
    GameModeDefault::Running().ForEachFightByPowerType(Fight->GetFoePower(),
                                                       [&](FightCharacterBase& foe) { return RidePast(foe); });
}

bool OAS_QiBing_ChongFeng::RidePast(FightCharacterBase& foe)
{
    const float reach = Fight->Attribute->FAttackRangeValue.CurrentValue();
    const bool isInReach = glm::distance(Fight->GetPosition(), foe.GetPosition()) < reach;
    if (!isInReach || std::find(Handles.begin(), Handles.end(), &foe) != Handles.end())
        return false;

    Manager::AudioManager::Instance().PlaySfx("chongfengmingzhong.wav");
    Handles.emplace_back(foe);
    // The target is tested before the limit, so it takes the full blow however many were passed on
    // the way.
    if (target == &foe) {
        Manager::AudioManager::Instance().PlaySfx("tingma.wav");
        QueueHit(foe, DamageValue);
        TryEndAbility();
        return true;
    }
    if (_maxDamageCount > 0 && static_cast<float>(Handles.size()) >= _maxDamageCount)
        return true;
    QueueHit(foe, TrampleDamage);
    return false;
}

void OAS_QiBing_ChongFeng::QueueHit(FightCharacterBase& foe, float damage) const
{
    const auto hit = [rider = Fighter(Fight), victim = Fighter(foe), damage] {
        Strike(rider, victim, damage, std::array{GTagLib::Fight_攻击类型_技能攻击()});
    };
    MainThreadDispatcher::Instance().EnqueueFrameBudget(HitBudget,
                                                        Engine::Action(GameModeDefault::Running().CurrentLife(), hit));
}

void OAS_QiBing_ChongFeng::TryEndAbility()
{
    if (IsEnd)
        return;
    Log::Info("{} OAS_QiBing_ChongFeng TryEndAbility Start", Owner().Node().Name);
    Halt();
    Spawn(Fight, ReinIn(Fight, Spec()));
}

void OAS_QiBing_ChongFeng::OnEnd(int)
{
    Halt();
    Handles.clear();
    target = nullptr;
}

void OAS_QiBing_ChongFeng::Halt()
{
    // Runs from TryEndAbility and again from OnEnd, so the exchange empties GeSpeedSpec to keep
    // the same effect from being handed over twice.
    IsEnd = true;
    Owner().RemoveGameplayEffect(std::exchange(GeSpeedSpec, nullptr));
    if (CMove)
        CMove->StopMove();
}
