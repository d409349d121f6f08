/*
 * Maps every named effect to the address of its asset through one table, which is built on the
 * first call and shared by all later ones. Each enumerator has exactly one entry, in the order of
 * the enum, so a new effect needs a line here as well as in the enum and its description.
 */
#include "gas/game/effect_lib.h"

namespace GAS::GEffectLib {

const SlotMap<GEffectEnum, std::string>& Names()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const auto names = [] {
        using enum GEffectEnum;
        SlotMap<GEffectEnum, std::string> addresses;
        // Adds the common folder and the extension: "Fight/General/GE_扣除血量" becomes
        // "Assets/ABAssets/GAS/Config/GameplayEffectLib/Fight/General/GE_扣除血量.asset".
        const auto add = [&](GEffectEnum effect, const std::string& path) {
            addresses.Add(effect, "Assets/ABAssets/GAS/Config/GameplayEffectLib/" + path + ".asset");
        };
        add(GE_角色推进Buff, "Fight/Other/GE_角色推进Buff");
        add(GE_扣除血量, "Fight/General/GE_扣除血量");
        add(GE_角色死亡, "Fight/Other/GE_角色死亡");
        add(GE_城墙死亡, "Fight/Other/GE_城墙死亡");
        add(GE_角色重叠, "Fight/Other/GE_角色重叠");
        add(GE_角色无敌, "Fight/Other/GE_角色无敌");
        // The four shield assets have no "GE_" in their file names, so a path cannot be derived
        // from the enumerator's name.
        add(GE_步兵持盾效果, "Fight/Infantry/步兵持盾效果");
        add(GE_步兵持盾效果_大盾, "Fight/Infantry/步兵持盾效果_大盾");
        add(GE_步兵持盾效果_大盾2, "Fight/Infantry/步兵持盾效果_大盾2");
        add(GE_步兵持盾效果_大盾3, "Fight/Infantry/步兵持盾效果_大盾3");
        add(GE_提升基础移速, "Fight/General/GE_提升基础移速");
        add(GE_科技_羽箭, "Fight/Buffs/科技/GE_科技_羽箭");
        add(GE_科技_羽箭2, "Fight/Buffs/科技/GE_科技_羽箭2");
        add(GE_科技_羽箭3, "Fight/Buffs/科技/GE_科技_羽箭3");
        add(GE_科技_长柄武器, "Fight/Buffs/科技/GE_科技_长柄武器");
        add(GE_科技_长柄武器2, "Fight/Buffs/科技/GE_科技_长柄武器2");
        add(GE_科技_长柄武器3, "Fight/Buffs/科技/GE_科技_长柄武器3");
        add(GE_科技_大盾, "Fight/Buffs/科技/GE_科技_大盾");
        add(GE_科技_大盾2, "Fight/Buffs/科技/GE_科技_大盾2");
        add(GE_科技_大盾3, "Fight/Buffs/科技/GE_科技_大盾3");
        add(GE_科技_铁箭, "Fight/Buffs/科技/GE_科技_铁箭");
        add(GE_科技_铁箭2, "Fight/Buffs/科技/GE_科技_铁箭2");
        add(GE_科技_铁箭3, "Fight/Buffs/科技/GE_科技_铁箭3");
        add(GE_科技_局外_格挡, "Fight/Buffs/科技/GE_科技_局外_格挡");
        add(GE_雷击_击中效果, "Fight/Buffs/效果/GE_雷击_击中效果");
        add(GE_治疗_治疗效果, "Fight/Buffs/效果/GE_治疗_治疗效果");
        add(GE_科技_控马术, "Fight/Buffs/科技/GE_科技_控马术");
        add(GE_科技_控马术2, "Fight/Buffs/科技/GE_科技_控马术2");
        add(GE_科技_控马术3, "Fight/Buffs/科技/GE_科技_控马术3");
        add(GE_回复血量, "Fight/General/GE_回复血量");
        return addresses;
    }();
    // The reference stays valid until the program's static objects are destroyed.
    return names;
}

} // namespace GAS::GEffectLib
