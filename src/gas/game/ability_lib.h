#pragma once

#include "engine/core/slot_map.h"

#include <string>
#include <string_view>

/// The game's abilities. A name is also the key of the ability's row in the ability table.
namespace GAS::Runtime::GAbilityLib {

struct AbilityInfo {
    std::string Name;
    std::string AssetPath;
    std::string_view AbilityClassType;
};

const AbilityInfo& A_BuBing_TouMao();              ///< javelin
const AbilityInfo& A_ChuoPuGong();                 ///< poke
const AbilityInfo& A_FanWeiPuGong();               ///< area poke
const AbilityInfo& A_FanWeiPuGong2();              ///< area slash
const AbilityInfo& A_GongJianPuGong();             ///< bow
const AbilityInfo& A_HuiKangPuGong();              ///< slash
const AbilityInfo& A_MengGuQiBingGongJianPuGong(); ///< mounted bow
const AbilityInfo& A_MengGuQiBingNuJianPuGong();   ///< mounted crossbow
const AbilityInfo& A_NuJianPuGong();               ///< crossbow
const AbilityInfo& AS_GeBuLing_JuXing_ZaXia();     ///< goblin giant's smash
const AbilityInfo& AS_GeBuLingWang_CaiTa();        ///< goblin king's stomp
const AbilityInfo& AS_GeBuLingWang_DiuJuShi();     ///< goblin king's boulder
const AbilityInfo& AS_GongJiHuiXue();              ///< lifesteal
const AbilityInfo& AS_KuLou_FaShi_GuangQiu();      ///< skeleton mage's light sphere
const AbilityInfo& AS_KuLouWang_CaiTa();           ///< skeleton king's stomp
const AbilityInfo& AS_KuLuoWang_ZhaoHuan();        ///< skeleton king's summons
const AbilityInfo& AS_QiBing_ChongFeng();          ///< cavalry charge
const AbilityInfo& AS_WanJia_HuoQiu();             ///< fireball spell
const AbilityInfo& AS_WanJia_LeiJi();              ///< lightning spell
const AbilityInfo& AS_WanJia_ZhiLiao();            ///< heal spell

/// Every ability above by its name.
const SlotMap<std::string, AbilityInfo>& AbilityMap();

} // namespace GAS::Runtime::GAbilityLib
