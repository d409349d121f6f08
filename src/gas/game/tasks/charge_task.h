#pragma once

#include "gas/game/tasks/task_support.h"

class CMoveComponent;
class CTargetComponent;

/// The cavalry (QiBing) charge (ChongFeng): the rider speeds straight at the target, tramples whoever is on the way,
/// strikes the target hard and reins in. Infantry may block the charge, which turns it onto the blocker.
class OAS_QiBing_ChongFeng final : public GAS::Runtime::OngoingAbilityTask {
public:
    /// Added to the rider's move speed.
    float Speed = 0;
    /// Selects the number of fighters after which trampling stops; a value of 0 means no limit.
    int MaxDamageCountIndex = 0;
    DESCRIBE_FIELDS(Speed, MaxDamageCountIndex)

    void OnStart(int startFrame) override;
    void OnTick(int frameIndex, int startFrame, int endFrame) override;
    void OnEnd(int endFrame) override;

    /// Stops the horse; the ability ends when it has reared.
    void TryEndAbility();

private:
    void DrawShortestWeapon() const;
    float ChargeDamage() const;
    void RollBlock() const;
    /// Answers whether the walk over this layer's fighters is over.
    bool RidePast(FightCharacterBase& foe);
    void QueueHit(FightCharacterBase& foe, float damage) const;
    void Halt();

    GAS::Runtime::EffectSpecRef GeSpeedSpec;
    LifeHandle<FightCharacterDefault> Fight;
    Handle<CMoveComponent> CMove;
    Handle<CTargetComponent> CTarget;
    /// Those already passed in this charge.
    GAS::TaskSupport::Fighters Handles;
    bool IsEnd = true;
    GAS::TaskSupport::Fighter target;
    float _maxDamageCount = 0;
    float DamageValue = 0;
};
