#pragma once

#include "gas/game/effect_lib.h"

#include <array>

namespace Tools::DesTools {

/// A level of feathered (羽箭) or iron (铁箭) arrows. A workshop carries only a mark of that name; the attack bonus is
/// that of the library effect which its soldiers get.
struct ArrowEffect {
    std::string_view Name;
    std::string_view Label;
    GAS::GEffectEnum Effect;

    float AttackPercent() const;
};

inline constexpr std::array<ArrowEffect, 6> ArrowEffects{{
    {"羽箭", "羽箭", GAS::GEffectEnum::GE_科技_羽箭},
    {"铁箭", "铁箭", GAS::GEffectEnum::GE_科技_铁箭},
    {"羽箭2", "羽箭", GAS::GEffectEnum::GE_科技_羽箭2},
    {"铁箭2", "铁箭", GAS::GEffectEnum::GE_科技_铁箭2},
    {"羽箭3", "羽箭", GAS::GEffectEnum::GE_科技_羽箭3},
    {"铁箭3", "铁箭", GAS::GEffectEnum::GE_科技_铁箭3},
}};

} // namespace Tools::DesTools
