/*
 * Defines an accessor for each ability and a map that finds them by name. The macro uses one
 * identifier as function name, ability name and asset file name, so the three cannot drift apart.
 * An accessor builds its AbilityInfo on the first call and returns the same object from then on. A
 * new ability needs its declaration in the header, a DEFINE_ABILITY line and an entry in the list
 * in AbilityMap.
 */
#include "gas/game/ability_lib.h"

#include "gas/runtime/timeline/timeline_ability.h"

namespace GAS::Runtime::GAbilityLib {
namespace {

// For A_ChuoPuGong in 普攻 the path ends in "GameplayAbilityLib/普攻/A_ChuoPuGong.asset". The folder
// may itself contain slashes, as 技能/野怪 does.
AbilityInfo Describe(const std::string& name, const std::string& folder)
{
    return {name, "Assets/ABAssets/GAS/Config/GameplayAbilityLib/" + folder + "/" + name + ".asset",
            TimelineAbility::ClassName};
}

} // namespace

// "#name" turns the identifier into the text, so renaming an ability here also changes its table
// key and its asset path. The static is local to the function so that it is ready whenever it is
// first asked for, even while other statics are still being set up.
#define DEFINE_ABILITY(name, folder)                                                                                   \
    const AbilityInfo& name()                                                                                          \
    {                                                                                                                  \
        static const AbilityInfo info = Describe(#name, folder);                                                       \
        return info;                                                                                                   \
    }

DEFINE_ABILITY(A_BuBing_TouMao, "普攻")
DEFINE_ABILITY(A_ChuoPuGong, "普攻")
DEFINE_ABILITY(A_FanWeiPuGong, "普攻")
DEFINE_ABILITY(A_FanWeiPuGong2, "普攻")
DEFINE_ABILITY(A_GongJianPuGong, "普攻")
DEFINE_ABILITY(A_HuiKangPuGong, "普攻")
DEFINE_ABILITY(A_MengGuQiBingGongJianPuGong, "普攻")
DEFINE_ABILITY(A_MengGuQiBingNuJianPuGong, "普攻")
DEFINE_ABILITY(A_NuJianPuGong, "普攻")
DEFINE_ABILITY(AS_GeBuLing_JuXing_ZaXia, "技能/野怪")
DEFINE_ABILITY(AS_GeBuLingWang_CaiTa, "技能/野怪")
DEFINE_ABILITY(AS_GeBuLingWang_DiuJuShi, "技能/野怪")
DEFINE_ABILITY(AS_GongJiHuiXue, "技能/被动")
DEFINE_ABILITY(AS_KuLou_FaShi_GuangQiu, "技能/野怪")
DEFINE_ABILITY(AS_KuLouWang_CaiTa, "技能/野怪")
DEFINE_ABILITY(AS_KuLuoWang_ZhaoHuan, "技能/野怪")
DEFINE_ABILITY(AS_QiBing_ChongFeng, "技能/骑兵")
DEFINE_ABILITY(AS_WanJia_HuoQiu, "技能/玩家")
DEFINE_ABILITY(AS_WanJia_LeiJi, "技能/玩家")
DEFINE_ABILITY(AS_WanJia_ZhiLiao, "技能/玩家")

const SlotMap<std::string, AbilityInfo>& AbilityMap()
{
    // The lambda runs once, on the first call.
    static const auto map = [] {
        SlotMap<std::string, AbilityInfo> abilities;
        // The list holds copies, so an entry of the map is a different object from the one its
        // accessor returns; compare abilities by name, not by address. An ability left out of this
        // list still works through its accessor but cannot be found by name.
        for (const AbilityInfo& info : {A_BuBing_TouMao(),
                                        A_ChuoPuGong(),
                                        A_FanWeiPuGong(),
                                        A_FanWeiPuGong2(),
                                        A_GongJianPuGong(),
                                        A_HuiKangPuGong(),
                                        A_MengGuQiBingGongJianPuGong(),
                                        A_MengGuQiBingNuJianPuGong(),
                                        A_NuJianPuGong(),
                                        AS_GeBuLing_JuXing_ZaXia(),
                                        AS_GeBuLingWang_CaiTa(),
                                        AS_GeBuLingWang_DiuJuShi(),
                                        AS_GongJiHuiXue(),
                                        AS_KuLou_FaShi_GuangQiu(),
                                        AS_KuLouWang_CaiTa(),
                                        AS_KuLuoWang_ZhaoHuan(),
                                        AS_QiBing_ChongFeng(),
                                        AS_WanJia_HuoQiu(),
                                        AS_WanJia_LeiJi(),
                                        AS_WanJia_ZhiLiao()})
            abilities.Add(info.Name, info);
        return abilities;
    }();
    return map;
}

} // namespace GAS::Runtime::GAbilityLib
