/*
 * Gives each attribute name a compile-time constant and gathers the constants in one array, for
 * code that has to walk through the names. There is no logic here: the constants are plain texts,
 * and what an attribute does is decided by the code that looks it up by such a text. Adding an
 * attribute takes two steps, the constant and its entry in AttributeNames.
 */
#pragma once

#include <array>

/// The short names of the game's attributes; attribute_sets.h says what each means.
namespace GAS::Runtime::GAttrLib {

// The text repeats the identifier exactly, so a slip in a constant's name is caught when
// compiling, while a slip in a literal shows up at run time at the earliest. These are char
// pointers: "==" between two of them compares addresses, so wrap one in a std::string_view to
// compare the text.
inline constexpr const char* GJuMin = "GJuMin";
// GJuMin is also the beginning of this name and of several below. A name therefore has to be
// matched as a whole; a search by its beginning would find the wrong ones.
inline constexpr const char* GJuMinMax = "GJuMinMax";
inline constexpr const char* GShiBing = "GShiBing";
inline constexpr const char* GShiBingMax = "GShiBingMax";
inline constexpr const char* GJuMinWorker = "GJuMinWorker";
inline constexpr const char* GShiWuZhi = "GShiWuZhi";
inline constexpr const char* GXiaoMai = "GXiaoMai";
inline constexpr const char* GMianBao = "GMianBao";
inline constexpr const char* GShuiGuo = "GShuiGuo";
inline constexpr const char* GRou = "GRou";
inline constexpr const char* GNai = "GNai";
inline constexpr const char* GDan = "GDan";
inline constexpr const char* GSanMingZhi = "GSanMingZhi";
inline constexpr const char* GMeiGanMianBao = "GMeiGanMianBao";
inline constexpr const char* GDanGao = "GDanGao";
inline constexpr const char* GShuiGuoNiuNai = "GShuiGuoNiuNai";
inline constexpr const char* GPeiGenJianDan = "GPeiGenJianDan";
inline constexpr const char* GGaoJiSanMingZhi = "GGaoJiSanMingZhi";
inline constexpr const char* GNaiYouDanGao = "GNaiYouDanGao";
inline constexpr const char* GShuiGuoNaiYouDanGao = "GShuiGuoNaiYouDanGao";
inline constexpr const char* GGaoJiZhengCan = "GGaoJiZhengCan";
inline constexpr const char* GJuMinUpdateTimeMax = "GJuMinUpdateTimeMax";
inline constexpr const char* GJuMinUpdateXiaoLv = "GJuMinUpdateXiaoLv";
inline constexpr const char* GShiChangJuMinUpdateXiaoLv = "GShiChangJuMinUpdateXiaoLv";
inline constexpr const char* GJuMinUpdateCount = "GJuMinUpdateCount";
inline constexpr const char* GWChanChuXiaoLv = "GWChanChuXiaoLv";
inline constexpr const char* GKeJiShengHuoWeight = "GKeJiShengHuoWeight";
inline constexpr const char* GKeJiShengChanWeight = "GKeJiShengChanWeight";
inline constexpr const char* GKeJiJunShiWeight = "GKeJiJunShiWeight";
inline constexpr const char* GWChaiChuCaiLiao = "GWChaiChuCaiLiao";
inline constexpr const char* GShiWuManZuBeiLv = "GShiWuManZuBeiLv";
inline constexpr const char* GWZiYuanChanChu = "GWZiYuanChanChu";
inline constexpr const char* GFightAttackPct = "GFightAttackPct";
inline constexpr const char* GAlliesTime = "GAlliesTime";
inline constexpr const char* GEnemyEquipDropRate = "GEnemyEquipDropRate";
inline constexpr const char* GMSkillZhiLiaoLiangPct = "GMSkillZhiLiaoLiangPct";
inline constexpr const char* GMSkillLeiJiShangHaiPct = "GMSkillLeiJiShangHaiPct";
inline constexpr const char* GMSkillHuoQiuShangHaiPct = "GMSkillHuoQiuShangHaiPct";
// Apart from the first letter this is the same name as GJuMinWorker, and BJuMinMax and BShiBingMax
// have such a twin as well. The prefix is part of the name and must not be dropped when names are
// stored or compared.
inline constexpr const char* BJuMinWorker = "BJuMinWorker";
inline constexpr const char* BJuMinWorkerMax = "BJuMinWorkerMax";
inline constexpr const char* BJuMinMax = "BJuMinMax";
inline constexpr const char* BShiBingMax = "BShiBingMax";
inline constexpr const char* BMaxTime = "BMaxTime";
inline constexpr const char* BChanChuXiaoLv = "BChanChuXiaoLv";
inline constexpr const char* BZiYuanChanChu = "BZiYuanChanChu";
// WeaponBase::OnStart lends to this attribute under the literal "FBloodMax", not through the
// constant. The compiler does not tie the two together, so a change of the text has to be made in
// both places; the same goes for FASpeed, FAttack and FAttackRangeValue.
inline constexpr const char* FBloodMax = "FBloodMax";
inline constexpr const char* FBlood = "FBlood";
// The fighter's own share of the range. WeaponBase::GetFAttackRange reads it and adds the weapon's
// share, and the sum is lent to FAttackRangeValue. Lending to this attribute instead would feed
// the result back into its own input, and the range would grow with the next weapon started.
inline constexpr const char* FSelfAttackRange = "FSelfAttackRange";
// Gets the whole sum: an own range of 1 and a weapon range of 7.5 lend 8.5. Unlike attack, blood
// and speed, it is lent even when it is zero.
inline constexpr const char* FAttackRangeValue = "FAttackRangeValue";
// A weapon lends its own value plus that of the equipment, without a ratio.
inline constexpr const char* FASpeed = "FASpeed";
// What a weapon lends here already has its attack ratio multiplied in. A poke bonus is thus part
// of that amount and has no effect of its own that could be removed separately.
inline constexpr const char* FAttack = "FAttack";
inline constexpr const char* FMoveSpeed = "FMoveSpeed";
inline constexpr const char* FMoveSpeedPct = "FMoveSpeedPct";
inline constexpr const char* FMoveSpeedValue = "FMoveSpeedValue";
inline constexpr const char* FMitigation = "FMitigation";
inline constexpr const char* FDodge = "FDodge";
inline constexpr const char* FDodgeRemote = "FDodgeRemote";
inline constexpr const char* FDodgeMelee = "FDodgeMelee";
inline constexpr const char* FAttackPct = "FAttackPct";
inline constexpr const char* FBlocking = "FBlocking";
inline constexpr const char* FBlockingOffset = "FBlockingOffset";
// A percentage for poking weapons, where 20 raises the attack ratio by 0.2. Zero and negative
// values are ignored by WeaponBase::AddPokeBonus, so it cannot be used to weaken a weapon.
inline constexpr const char* FWeaponChuoAttackRatio = "FWeaponChuoAttackRatio";

// The size is deduced from the list, which now has 62 entries in the order of the constants above,
// from GJuMin at index 0 to FWeaponChuoAttackRatio at 61. A constant missing here still compiles,
// but loops over the array pass it by. Keep new constants of type const char*, since the deduction
// needs one common type. GAttrSetLib::AttributeFullNames does not read this array but asks the
// attribute sets, so a name added only here gets no full name.
inline constexpr std::array AttributeNames{GJuMin,
                                           GJuMinMax,
                                           GShiBing,
                                           GShiBingMax,
                                           GJuMinWorker,
                                           GShiWuZhi,
                                           GXiaoMai,
                                           GMianBao,
                                           GShuiGuo,
                                           GRou,
                                           GNai,
                                           GDan,
                                           GSanMingZhi,
                                           GMeiGanMianBao,
                                           GDanGao,
                                           GShuiGuoNiuNai,
                                           GPeiGenJianDan,
                                           GGaoJiSanMingZhi,
                                           GNaiYouDanGao,
                                           GShuiGuoNaiYouDanGao,
                                           GGaoJiZhengCan,
                                           GJuMinUpdateTimeMax,
                                           GJuMinUpdateXiaoLv,
                                           GShiChangJuMinUpdateXiaoLv,
                                           GJuMinUpdateCount,
                                           GWChanChuXiaoLv,
                                           GKeJiShengHuoWeight,
                                           GKeJiShengChanWeight,
                                           GKeJiJunShiWeight,
                                           GWChaiChuCaiLiao,
                                           GShiWuManZuBeiLv,
                                           GWZiYuanChanChu,
                                           GFightAttackPct,
                                           GAlliesTime,
                                           GEnemyEquipDropRate,
                                           GMSkillZhiLiaoLiangPct,
                                           GMSkillLeiJiShangHaiPct,
                                           GMSkillHuoQiuShangHaiPct,
                                           BJuMinWorker,
                                           BJuMinWorkerMax,
                                           BJuMinMax,
                                           BShiBingMax,
                                           BMaxTime,
                                           BChanChuXiaoLv,
                                           BZiYuanChanChu,
                                           FBloodMax,
                                           FBlood,
                                           FSelfAttackRange,
                                           FAttackRangeValue,
                                           FASpeed,
                                           FAttack,
                                           FMoveSpeed,
                                           FMoveSpeedPct,
                                           FMoveSpeedValue,
                                           FMitigation,
                                           FDodge,
                                           FDodgeRemote,
                                           FDodgeMelee,
                                           FAttackPct,
                                           FBlocking,
                                           FBlockingOffset,
                                           FWeaponChuoAttackRatio};

} // namespace GAS::Runtime::GAttrLib
