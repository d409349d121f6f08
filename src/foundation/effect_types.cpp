#include "foundation/effect_types.h"

#include "engine/scene/template.h"

std::string EffectTypes::TypeMap(Types type)
{
    constexpr std::string_view paths[] = {
        "Effect/Frames/放置效果/放置效果",
        "Effect/Frames/城墙放置效果/城墙放置效果",
        "Effect/Fight/JumpText/JumpText",
        "Effect/Frames/光球爆炸/光球爆炸",
        "Effect/Frames/骷髅王召唤烟/骷髅王召唤烟",
        "Effect/Frames/循环电流/循环电流",
        "Effect/Frames/循环雷击区域/循环雷击区域",
        "Effect/Frames/雷击/雷击",
        "Effect/HpRestoreBuff/循环回血效果",
        "Effect/Frames/火球爆炸/火球爆炸",
        "Effect/UIFrames/提示1",
    };
    return Engine::Template::AddressOf(paths[static_cast<std::size_t>(type)]);
}
