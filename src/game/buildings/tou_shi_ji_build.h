/*
 * Declares the catapult's tunable fields and the private chain from battle state to attack loop,
 * shot, throw and landing damage.
 */
#pragma once

#include "game/buildings/g_build_block_builder.h"

class FightCharacterBase;

namespace Event {
struct GameStageProcedureUpdate;
}

/// The catapult (TouShiJi), the one building that fights: fully staffed, it spends a stone for each rock that it throws
/// at a random enemy.
class TouShiJiBuild final : public GBuildBlockBuilder {
public:
    // May be null: the clips then count as 0 seconds long, and shots go on at the same interval
    // without animation.
    Handle<Engine::SkeletonAnimation> BuildSpine;
    // An event named "attack" in this clip releases the rock.
    std::string AttackAnimKey = "attack_0";
    // Plays as the wind-up before a shot, and again after a throw on the way back to idle.
    std::string ChargingAnimKey = "attack_1";
    std::string IdleAnimKey = "idle";
    /// Seconds between shots at a resource multiplier of 1.
    float AttackInterval = 3;
    float RockSpeed = 10;
    float RockOffsetX = 0;
    float RockOffsetY = 0;
    // Radius around the landing point, not around the catapult.
    float DamageRange = 0.5f;
    // The most enemies that one rock can hurt.
    int MaxDamageCount = 3;
    float DamageValue = 50;
    DESCRIBE_DERIVED(GBuildBlockBuilder, BuildSpine, AttackAnimKey, ChargingAnimKey, IdleAnimKey, AttackInterval,
                     RockSpeed, RockOffsetX, RockOffsetY, DamageRange, MaxDamageCount, DamageValue)

    float TouShiJiZiYuanChanChu() const { return ZiYuanChanChu(); }

    void UpdateIcon() override;
    void SetIsWorker(bool isWorker) override;

protected:
    void OnGSBuildEnter() override;
    void OnGSCompletionEnter() override;
    void OnGSCompletionExit() override;
    void IbEnableActivatorTriggerUpdate() override { activator.Trigger(); }

private:
    using Enemies = std::vector<LifeHandle<FightCharacterBase>>;

    void OnGameStageProcedureUpdate(const Event::GameStageProcedureUpdate& message);
    void SetBattleStarted(bool isStarted);
    bool MayShoot();
    Task<> AttackLoop();
    Task<> Shoot(Enemies enemies, float interval);
    Task<> Throw(Vec3 target, float seconds);
    void GoIdle() const;
    float ClipSeconds(const std::string& clip) const;
    void CreateFallingRock(Vec3 targetPos);
    void DamageAround(Vec3 target) const;

    // Runs while _isBattleStarted is true; SetBattleStarted changes the two together.
    Engine::Routine _attackCoroutine;
    bool _isBattleStarted = false;
    // The staffing gate, to which completion adds its conditions; MayShoot asks it before each
    // shot.
    MultiConditionActivator activator;
};
