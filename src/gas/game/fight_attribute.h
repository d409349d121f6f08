#pragma once

namespace GAS {

/// A fighter's extra statistics, from troop composition or enemy generation, on top of its role and equipment.
struct GFightAttribute {
    float Attack = 0;
    float Blood = 0;
    float AttackPct = 0;
    float ASpeed = 0;
    float Mitigation = 0;
    float Blocking = 0;
    float WeaponChuoAttackRatio = 0;
    float MoveSpeed = 0;
    float MoveSpeedPct = 0;
    float BloodIncreasePct = 0; ///< A fraction: hit points are multiplied by 1 plus this.
};

} // namespace GAS
