/*
 * Maps each kind of pooled effect to the address of its template, through one table that is filled
 * once and then only read.
 */
#include "foundation/effect_types.h"

#include "engine/scene/template.h"

namespace EffectTypes {

const std::map<Types, std::string>& TypeMap()
{
    const auto effect = [](const std::string& name) { return Engine::Template::AddressOf("Effect/" + name); };
    // Static, so it is built on the first call and callers may keep the returned reference. `雷击`,
    // for one, gets the address of "Effect/Frames/雷击/雷击".
    static const std::map<Types, std::string> addresses{
        {Types::PutBuild_放置效果, effect("Frames/放置效果/放置效果")},
        {Types::PutBuild_城墙放置效果, effect("Frames/城墙放置效果/城墙放置效果")},
        {Types::Fight_文本弹出, effect("Fight/JumpText/JumpText")},
        {Types::光球爆炸, effect("Frames/光球爆炸/光球爆炸")},
        {Types::骷髅王召唤烟, effect("Frames/骷髅王召唤烟/骷髅王召唤烟")},
        {Types::循环电流, effect("Frames/循环电流/循环电流")},
        {Types::循环雷击区域, effect("Frames/循环雷击区域/循环雷击区域")},
        {Types::雷击, effect("Frames/雷击/雷击")},
        {Types::循环回血效果, effect("HpRestoreBuff/循环回血效果")},
        {Types::火球爆炸, effect("Frames/火球爆炸/火球爆炸")},
        {Types::UIFrame_提示1, effect("UIFrames/提示1")},
    };
    return addresses;
}

} // namespace EffectTypes
