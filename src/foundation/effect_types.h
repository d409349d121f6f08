#pragma once

#include <string>

/// The stock effects that the rules and the screens play by name.
namespace EffectTypes {

enum class Types {
    PutBuild_放置效果,
    PutBuild_城墙放置效果,
    Fight_文本弹出,
    光球爆炸,
    骷髅王召唤烟,
    循环电流,
    循环雷击区域,
    雷击,
    循环回血效果,
    火球爆炸,
    UIFrame_提示1,
};

/// The address of the effect's template.
std::string TypeMap(Types type);

} // namespace EffectTypes
