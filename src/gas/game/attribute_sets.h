#pragma once

#include "gas/runtime/attributes/declared_attribute_set.h"

namespace GAS::Runtime {

/// The numbers of a running game. A food's stock is named "G" followed by the food's key.
class AS_GameModeDefaultAttribute final : public DeclaredAttributeSet {
public:
    static constexpr std::string_view ClassName = "AS_GameModeDefaultAttribute";

    AS_GameModeDefaultAttribute() : DeclaredAttributeSet(ClassName) {}

    GAS_ATTRIBUTE(GJuMinUpdateTimeMax, 0);                         ///< base seconds between two growth steps
    GAS_ATTRIBUTE(GJuMinUpdateCount, 0);                           ///< residents added per growth step
    GAS_ATTRIBUTE(GJuMin, 0, 0);                                   ///< residents
    GAS_ATTRIBUTE(GJuMinMax, 0, 0);                                ///< housing capacity
    GAS_ATTRIBUTE(GShiBing, 0);                                    ///< soldiers
    GAS_ATTRIBUTE(GShiBingMax, 0);                                 ///< soldier capacity
    GAS_ATTRIBUTE(GJuMinWorker, 0);                                ///< residents at work in buildings
    GAS_ATTRIBUTE(GShiWuZhi, 0);                                   ///< food value, which limits the population
    GAS_ATTRIBUTE(GXiaoMai, 0);                                    ///< wheat
    GAS_ATTRIBUTE(GMianBao, 0);                                    ///< bread
    GAS_ATTRIBUTE(GShuiGuo, 0);                                    ///< fruit
    GAS_ATTRIBUTE(GRou, 0);                                        ///< meat
    GAS_ATTRIBUTE(GNai, 0);                                        ///< milk
    GAS_ATTRIBUTE(GDan, 0);                                        ///< eggs
    GAS_ATTRIBUTE(GSanMingZhi, 0);                                 ///< sandwich
    GAS_ATTRIBUTE(GMeiGanMianBao, 0);                              ///< dried-plum bread
    GAS_ATTRIBUTE(GDanGao, 0);                                     ///< cake
    GAS_ATTRIBUTE(GShuiGuoNiuNai, 0);                              ///< fruit milk
    GAS_ATTRIBUTE(GPeiGenJianDan, 0);                              ///< bacon and eggs
    GAS_ATTRIBUTE(GGaoJiSanMingZhi, 0);                            ///< deluxe sandwich
    GAS_ATTRIBUTE(GNaiYouDanGao, 0);                               ///< cream cake
    GAS_ATTRIBUTE(GShuiGuoNaiYouDanGao, 0);                        ///< fruit cream cake
    GAS_ATTRIBUTE(GGaoJiZhengCan, 0);                              ///< deluxe meal
    GAS_ATTRIBUTE(GWChanChuXiaoLv, 0);                             ///< production efficiency of all buildings, %
    GAS_ATTRIBUTE(GKeJiShengHuoWeight, 10);                        ///< draw weight of life techs
    GAS_ATTRIBUTE(GKeJiShengChanWeight, 10);                       ///< draw weight of production techs
    GAS_ATTRIBUTE(GKeJiJunShiWeight, 10);                          ///< draw weight of military techs
    GAS_ATTRIBUTE(GWChaiChuCaiLiao, 50);                           ///< cost refunded on demolition, %
    GAS_ATTRIBUTE(GShiWuManZuBeiLv, 0.3f);                         ///< growth bonus per surplus food per head
    GAS_ATTRIBUTE(GWZiYuanChanChu, 0);                             ///< resource output of all buildings, %
    GAS_ATTRIBUTE(GFightAttackPct, 0);                             ///< attack bonus of new troops, %
    GAS_ATTRIBUTE(GAlliesTime, 10);                                ///< seconds between allied reinforcements
    GAS_ATTRIBUTE(GJuMinUpdateXiaoLv, 0);                          ///< growth efficiency, %
    GAS_ATTRIBUTE(GShiChangJuMinUpdateXiaoLv, 0, -Unbounded, 360); ///< growth efficiency from markets, %
    GAS_ATTRIBUTE(GEnemyEquipDropRate, 0);                         ///< chance that an enemy drops equipment, %
    GAS_ATTRIBUTE(GMSkillZhiLiaoLiangPct, 0);                      ///< heal spell bonus, %
    GAS_ATTRIBUTE(GMSkillLeiJiShangHaiPct, 0);                     ///< lightning damage bonus, %
    GAS_ATTRIBUTE(GMSkillHuoQiuShangHaiPct, 0);                    ///< fireball damage bonus, %
};

/// The numbers of one building.
class AS_GBuildAttribute final : public DeclaredAttributeSet {
public:
    static constexpr std::string_view ClassName = "AS_GBuildAttribute";

    AS_GBuildAttribute() : DeclaredAttributeSet(ClassName) {}

    GAS_ATTRIBUTE(BJuMinWorker, 0);    ///< residents at work here
    GAS_ATTRIBUTE(BJuMinWorkerMax, 0); ///< worker slots
    GAS_ATTRIBUTE(BMaxTime, 0);        ///< build time in seconds
    GAS_ATTRIBUTE(BJuMinMax, 0);       ///< housing provided
    GAS_ATTRIBUTE(BShiBingMax, 0);     ///< soldier places provided
    GAS_ATTRIBUTE(BChanChuXiaoLv, 0);  ///< production efficiency, %
    GAS_ATTRIBUTE(FBlood, 0);          ///< hit points
    GAS_ATTRIBUTE(FBloodMax, 0, 0);    ///< maximum hit points
    GAS_ATTRIBUTE(BZiYuanChanChu, 0);  ///< resource output, %
};

/// The numbers of one fighter.
class AS_GFightAttribute final : public DeclaredAttributeSet {
public:
    static constexpr std::string_view ClassName = "AS_GFightAttribute";

    AS_GFightAttribute() : DeclaredAttributeSet(ClassName) {}

    GAS_ATTRIBUTE(FBloodMax, 0, 0);           ///< maximum hit points
    GAS_ATTRIBUTE(FBlood, 0);                 ///< hit points
    GAS_ATTRIBUTE(FSelfAttackRange, 0);       ///< range of role and equipment
    GAS_ATTRIBUTE(FAttackRangeValue, 0);      ///< effective attack range
    GAS_ATTRIBUTE(FASpeed, 0);                ///< attack speed, %
    GAS_ATTRIBUTE(FAttack, 0);                ///< attack
    GAS_ATTRIBUTE(FMoveSpeed, 1);             ///< base move speed
    GAS_ATTRIBUTE(FMitigation, 0);            ///< damage mitigation, %
    GAS_ATTRIBUTE(FMoveSpeedPct, 0);          ///< move-speed bonus, %
    GAS_ATTRIBUTE(FDodge, 0);                 ///< chance to dodge any attack, %
    GAS_ATTRIBUTE(FDodgeRemote, 0);           ///< extra chance to dodge a ranged attack, %
    GAS_ATTRIBUTE(FAttackPct, 0);             ///< attack bonus, %
    GAS_ATTRIBUTE(FBlocking, 0);              ///< chance to block a cavalry charge, %
    GAS_ATTRIBUTE(FWeaponChuoAttackRatio, 0); ///< bonus of thrusting weapons, %
    GAS_ATTRIBUTE(FMoveSpeedValue, 0);        ///< effective move speed
    GAS_ATTRIBUTE(FDodgeMelee, 0);            ///< extra chance to dodge a melee attack, %
    GAS_ATTRIBUTE(FBlockingOffset, 0);        ///< taken off the blocking chance of whoever is charged
};

} // namespace GAS::Runtime
