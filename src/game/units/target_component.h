#pragma once

#include "game/units/character.h"

class FightCharacterBase;

/// Whom a fighter is after: one life of one other fighter.
class CTargetComponent final : public CharacterComponentBase {
public:
    /// Null, and forgotten for good, once the target has died or may not be locked.
    FightCharacterBase* GetTarget();
    /// Refuses a dead fighter; null clears the target.
    bool AddTarget(FightCharacterBase* target);
    void ClearTarget() { _target = nullptr; }

    /// The nearest point of the target's body; zero without a target.
    Vec3 GetTargetHitPoint();
    /// To that point; NaN without a target, so that every comparison with a range fails.
    float GetTargetDistance();

protected:
    void OnCStart() override { ClearTarget(); }
    void OnCDestroy() override { ClearTarget(); }

private:
    LifeHandle<FightCharacterBase> _target;
};
