/*
 * Runs the catapult's fight from completion to teardown. Completion sets up the staffing gate and
 * follows the battle stage, and SetBattleStarted starts or stops the one attack coroutine. Each
 * round of AttackLoop collects the enemies, then Shoot pays a stone, winds up and hands the
 * position of a random survivor to Throw. The rock then flies on a tween of its own, and deals its
 * damage where it lands.
 */
#include "game/buildings/tou_shi_ji_build.h"

#include "config/keys.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/events/mode_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/board_sprites.h"
#include "game/flow/d_battle_fight_procedure.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/template_paths.h"
#include "game/triggers/trigger_build_base.h"
#include "game/units/fight_character_base.h"
#include "gas/game/fight_utility.h"
#include "gas/game/tag_lib.h"
#include "gas/game/tasks/task_support.h"
#include "gas/game/trigger_overlap_tools.h"

using Manager::ResourceKeys::Stone;

namespace {

/// Keeps divisions by a rate or a duration finite.
constexpr float Least = 0.01f;
constexpr float RockScale = 0.2f;

Engine::LayerMask EnemyLayers()
{
    return FightLayers::MaskOf(FightPowerType::Enemy);
}

} // namespace

void TouShiJiBuild::UpdateIcon()
{
    BoardSprites::ShowBlock(Icon, "TouShiJi_Scene");
}

// The base handles the change first, so the gate is evaluated against the new staffing.
void TouShiJiBuild::SetIsWorker(bool isWorker)
{
    GBuildBlockBuilder::SetIsWorker(isWorker);
    activator.Trigger();
}

void TouShiJiBuild::OnGSBuildEnter()
{
    GBuildBlockBuilder::OnGSBuildEnter();
    BoardSprites::SetShown(BuildSpine, false);
}

void TouShiJiBuild::OnGSCompletionEnter()
{
    GBuildBlockBuilder::OnGSCompletionEnter();
    BoardSprites::SetShown(BuildSpine, true);
    Event::Bus().AddListener<Event::GameStageProcedureUpdate>({this, &TouShiJiBuild::OnGameStageProcedureUpdate});

    // The gate comes before the loop, or one that is finished in a fight would fire unstaffed.
    WatchGate(activator);
    activator.AddCondition({this, [this] { return JuMinWorker() >= JuMinWorkerMax(); }},
                           IBuildEnableEnum::No_JuMinWorker);
    activator.Trigger();
    GoIdle();
    // The listener hears only later changes, so a catapult completed in mid-battle has to read the
    // current state itself.
    SetBattleStarted(Mode().GetProcedure<DBattleStageProcedure>().CurrentState() ==
                     DBattleStageProcedure::Procedure::战斗中);
}

void TouShiJiBuild::OnGSCompletionExit()
{
    GBuildBlockBuilder::OnGSCompletionExit();
    Event::Bus().RemoveListener<Event::GameStageProcedureUpdate>({this, &TouShiJiBuild::OnGameStageProcedureUpdate});
    // Stops the loop here, because with the listener gone no later message would do it.
    SetBattleStarted(false);
}

void TouShiJiBuild::OnGameStageProcedureUpdate(const Event::GameStageProcedureUpdate& message)
{
    SetBattleStarted(message.NewId == DBattleStageProcedure::Procedure::战斗中 && Stage() == GBuildStage::Completion);
}

void TouShiJiBuild::SetBattleStarted(bool isStarted)
{
    // Only a change of state gets past this line, so a repeated message neither starts a second
    // loop nor interrupts the idle pose.
    if (std::exchange(_isBattleStarted, isStarted) == isStarted)
        return;
    if (isStarted) {
        _attackCoroutine = Spawn(this, AttackLoop());
    } else {
        _attackCoroutine.Stop();
        // The coroutine may have been stopped halfway through a throw, which would leave the spine
        // in that clip.
        GoIdle();
    }
}

// Needs a stone, an open gate and a running fight in one of two phases. The fight procedure can be
// null, which counts as no.
bool TouShiJiBuild::MayShoot()
{
    using Phase = DBattleFightProcedure::Procedure;
    if (Mode().Save->GetResource(Stone) < 1 || !activator.Trigger())
        return false;
    const auto* fight = Mode().GetProcedure<DBattleStageProcedure>().GetDBattleStageProcedure();
    return fight && (fight->CurrentState() == Phase::布阵推进 || fight->CurrentState() == Phase::战斗中);
}

Task<> TouShiJiBuild::AttackLoop()
{
    while (FindMode()) {
        // The output rate shortens the wait: an AttackInterval of 3 at a rate of 1.5 gives 2
        // seconds, and a rate of 0 gives 300. The outer floor keeps an interval of zero from
        // letting the loop run without waiting.
        const float interval = std::max(AttackInterval / std::max(ZiYuanChanChu(), Least), Least);
        Enemies enemies;
        if (MayShoot()) {
            Mode().ForEachFightLockByLayerMask(EnemyLayers(), [&](FightCharacterBase& enemy) {
                enemies.emplace_back(enemy);
                return false;
            });
        }
        // An empty list means either that shooting is not allowed or that no enemy was found. No
        // stone is spent, and the next look comes a whole interval later.
        if (enemies.empty()) {
            GoIdle();
            co_await Delay(interval);
        } else {
            co_await Shoot(std::move(enemies), interval);
        }
    }
}

Task<> TouShiJiBuild::Shoot(Enemies enemies, float interval)
{
    // The stone is paid before the wind-up, and stays spent if every target dies in the meantime.
    Mode().Save->AddResource(Stone, -1, true);
    TipsResource(Stone, -1);

    const float chargingClip = ClipSeconds(ChargingAnimKey);
    float attackTime = ClipSeconds(AttackAnimKey);
    float chargingTime = interval - attackTime;
    // When both clips fit, the wind-up is stretched to fill what the throw leaves over. When they
    // don't, both shrink alike: with an interval of 1, a charging clip of 1.5 and an attack clip
    // of 0.5, the scale is 0.5, giving 0.75 and 0.25 seconds.
    if (interval < chargingClip + attackTime) {
        const float scale = interval / std::max(chargingClip + attackTime, Least);
        attackTime *= scale;
        chargingTime = chargingClip * scale;
    }

    // GoIdle follows a throw with the charging clip and then idle, so an idle catapult is already
    // wound up and throws at once. The time saved is waited out after the throw.
    if (BuildSpine && BuildSpine->CurrentClip(0) == IdleAnimKey) {
        chargingTime = 0;
    } else {
        // Also covers a missing spine, for which ClipSeconds answers 0. The delay below still
        // runs, so the rate of fire does not depend on the animation.
        if (chargingClip > 0)
            BuildSpine->Play(0, ChargingAnimKey, {.TimeScale = chargingClip / chargingTime});
        co_await Delay(chargingTime);
    }

    // Enemies may have died or disappeared during the wind-up, so the list is filtered again
    // before one is chosen.
    std::erase_if(enemies, [](const auto& enemy) { return !enemy || enemy->IsKilled(); });
    if (enemies.empty()) {
        GoIdle();
        co_await Delay(attackTime);
        co_return;
    }
    // Only a position is passed on, so the rock goes to where the enemy stood at the start of the
    // throw, even if it walks away.
    co_await Throw(enemies[Engine::Random::Range(0, static_cast<int>(enemies.size()))]->Node().Position(), attackTime);
    GoIdle();
    if (const float rest = interval - chargingTime - attackTime; rest > 0)
        co_await Delay(rest);
}

Task<> TouShiJiBuild::Throw(Vec3 target, float seconds)
{
    // The clip's event launches the rock; without one it leaves when the throw is over.
    const Engine::Action launch{this, [this, target, isLaunched = false]() mutable {
                                    if (!std::exchange(isLaunched, true))
                                        CreateFallingRock(target);
                                }};
    if (const float clip = ClipSeconds(AttackAnimKey); clip > 0) {
        const auto onEvent = [launch](std::string_view name) {
            if (name == "attack")
                launch();
        };
        // Fits the clip to the time allotted: a 1-second clip over 0.5 seconds plays at a scale of
        // 2.
        BuildSpine->Play(0, AttackAnimKey, {.TimeScale = clip / seconds, .OnEvent = onEvent});
    }
    co_await Delay(seconds);
    launch();
}

void TouShiJiBuild::GoIdle() const
{
    if (!BuildSpine)
        return;
    const Engine::Action rest{this, [this] { BuildSpine->Play(0, IdleAnimKey, {.Loop = true}); }};
    // After a throw the arm is wound up again before it rests; from any other clip it goes
    // straight to idle.
    if (BuildSpine->CurrentClip(0) == AttackAnimKey)
        BuildSpine->Play(0, ChargingAnimKey, {.OnComplete = rest});
    else
        rest();
}

float TouShiJiBuild::ClipSeconds(const std::string& clip) const
{
    return BuildSpine ? BuildSpine->ClipSeconds(clip) : 0;
}

void TouShiJiBuild::CreateFallingRock(Vec3 targetPos)
{
    GameModeDefault* mode = FindMode();
    if (!mode || !mode->EffectRoot)
        return;
    const Vec3 start = Node().Position() + Vec3(RockOffsetX, RockOffsetY, 0);
    const LifeHandle<SceneObject> rock =
        mode->AddSceneEffect(BulletTypes::TypeMap().at(BulletTypes::Types::巨石), start);
    if (!rock)
        return;
    rock->SetLocalScale(RockScale);

    const float distance = glm::distance(start, targetPos);
    // The arc rises by 0.3 of the distance, but by no less than 3: a throw of 20 peaks at 6, and
    // any throw up to 10 uses 3.
    const float height = std::max(0.3f * distance, 3.0f);
    // The rock owns its flight, so it still lands when the catapult is torn down meanwhile.
    const auto land = [rock, targetPos, catapult = Handle<TouShiJiBuild>(this)] {
        // The game is looked up again on landing, since it may have ended during the flight.
        GameModeDefault* game = FindMode();
        const std::string& burst = EffectTypes::TypeMap().at(EffectTypes::Types::火球爆炸);
        if (SceneObject* explosion = game ? game->AddSceneEffect(burst, targetPos) : nullptr)
            explosion->SetLocalScale(1);
        Manager::ObjectPoolManager::Instance().ReleaseObject(rock.Get());
        // The explosion shows without the catapult, but the damage is dealt through its ability
        // component, so a rock that outlives it does none.
        if (game && catapult && catapult->ASC)
            catapult->DamageAround(targetPos);
    };
    // Flight time follows from distance, so 20 units at a speed of 10 take 2 seconds.
    Tweens::Progress(rock, distance / std::max(RockSpeed, Least),
                     [=](float t) { GAS::TaskSupport::PlaceOnArc(*rock, start, targetPos, height, t); })
        .SetEase(Ease::Linear)
        .OnComplete(land);
}

void TouShiJiBuild::DamageAround(Vec3 target) const
{
    const float attackPct = Mode().GetProcessor<PlayerTroopsData>("single").AttackPct;
    const std::array tags{GAS::Runtime::GTagLib::Fight_攻击类型_技能攻击()};
    int hitsLeft = MaxDamageCount;
    for (const auto& enemy : Tools::TriggerOverlapTools::OverlapCircleAll(target, DamageRange, EnemyLayers())) {
        // The counter is last in the test, so entries without a fighter or an ability component
        // don't use up a hit.
        if (enemy && enemy->ASC && hitsLeft-- > 0)
            Tools::FightUtility::OnUserSkillDamage(*ASC, *enemy->ASC, DamageValue, attackPct, tags);
    }
}
