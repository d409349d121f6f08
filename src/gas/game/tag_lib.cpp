/*
 * Defines the game's tags as accessor functions and gathers them in a map for lookup by dotted
 * name. An accessor creates its tag on first use and then returns the same object. TagMap calls
 * the accessors once, on its own first call, and keeps the result. Code that knows the tag uses
 * the accessor; code that has only a text, such as one from data, can go through the map.
 */
#include "gas/game/tag_lib.h"

namespace GAS::Runtime::GTagLib {

// The tag is a static inside the function, so it is ready even when another file's static
// initialisation asks for it, whatever order the files are initialised in. The language also makes
// that first construction happen once across threads. The returned reference can be kept for the
// run of the program.
#define DEFINE_TAG(property, dottedName)                                                                               \
    const GameplayTag& property()                                                                                      \
    {                                                                                                                  \
        static const GameplayTag tag(dottedName);                                                                      \
        return tag;                                                                                                    \
    }

// A new tag needs its declaration in the header, a line here and an entry in TagMap. Without the
// last the accessor still works, but a lookup by name misses the tag.
DEFINE_TAG(Fight, "Fight")
DEFINE_TAG(Fight_允许重叠, "Fight.允许重叠")
DEFINE_TAG(Fight_攻击类型, "Fight.攻击类型")
DEFINE_TAG(Fight_攻击类型_技能攻击, "Fight.攻击类型.技能攻击")
DEFINE_TAG(Fight_攻击类型_近战攻击, "Fight.攻击类型.近战攻击")
DEFINE_TAG(Fight_攻击类型_远程攻击, "Fight.攻击类型.远程攻击")
DEFINE_TAG(Fight_禁止切换武器, "Fight.禁止切换武器")
DEFINE_TAG(Fight_禁止攻击, "Fight.禁止攻击")
DEFINE_TAG(Fight_禁止释放技能, "Fight.禁止释放技能")
DEFINE_TAG(Fight_禁止锁定, "Fight.禁止锁定")
DEFINE_TAG(Fight_行为, "Fight.行为")
DEFINE_TAG(Fight_行为_持盾, "Fight.行为.持盾")
DEFINE_TAG(Fight_行为_推进, "Fight.行为.推进")
DEFINE_TAG(Kill, "Kill")
DEFINE_TAG(标签, "标签")
DEFINE_TAG(标签_大盾, "标签.大盾")
DEFINE_TAG(标签_大盾2, "标签.大盾2")
DEFINE_TAG(标签_大盾3, "标签.大盾3")
DEFINE_TAG(标签_援军, "标签.援军")
DEFINE_TAG(标签_铁皮罐头, "标签.铁皮罐头")
DEFINE_TAG(标签_骑枪冲刺, "标签.骑枪冲刺")
DEFINE_TAG(标签_骑枪冲刺2, "标签.骑枪冲刺2")
DEFINE_TAG(标签_骑枪冲刺3, "标签.骑枪冲刺3")
DEFINE_TAG(禁止移动, "禁止移动")
DEFINE_TAG(释放, "释放")
DEFINE_TAG(释放_主动, "释放.主动")
DEFINE_TAG(释放_普攻, "释放.普攻")
DEFINE_TAG(释放_被动, "释放.被动")

const SlotMap<std::string, GameplayTag>& TagMap()
{
    // The lambda fills a local map and runs at once, which lets the finished map be const.
    static const auto map = [] {
        SlotMap<std::string, GameplayTag> tags;
        // The braced list holds copies of the tags and lives until the loop ends.
        for (const GameplayTag& tag : {Fight(),
                                       Fight_允许重叠(),
                                       Fight_攻击类型(),
                                       Fight_攻击类型_技能攻击(),
                                       Fight_攻击类型_近战攻击(),
                                       Fight_攻击类型_远程攻击(),
                                       Fight_禁止切换武器(),
                                       Fight_禁止攻击(),
                                       Fight_禁止释放技能(),
                                       Fight_禁止锁定(),
                                       Fight_行为(),
                                       Fight_行为_持盾(),
                                       Fight_行为_推进(),
                                       Kill(),
                                       标签(),
                                       标签_大盾(),
                                       标签_大盾2(),
                                       标签_大盾3(),
                                       标签_援军(),
                                       标签_铁皮罐头(),
                                       标签_骑枪冲刺(),
                                       标签_骑枪冲刺2(),
                                       标签_骑枪冲刺3(),
                                       禁止移动(),
                                       释放(),
                                       释放_主动(),
                                       释放_普攻(),
                                       释放_被动()})
            tags.Add(tag.Name(), tag);
        return tags;
    }();
    return map;
}

} // namespace GAS::Runtime::GTagLib
