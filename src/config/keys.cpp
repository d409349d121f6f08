/*
 * Builds the shared code-to-name map on the first call and returns that same map by reference ever
 * after.
 */
#include "config/keys.h"

namespace Manager::BuildType {

const std::map<int, std::string>& Name()
{
    static const std::map<int, std::string> names = {
        {ShengHuo, "生活"},
        {ShengChan, "生产"},
        {JunShi, "军事"},
        {ChuShengJianZhu, "牲畜建筑"},
        {ChanShiWuJianZhu, "产食物建筑"},
        {ChengQiang, "城墙建筑"},
        {NongYeYongDi, "农业用地"},
    };
    return names;
}

} // namespace Manager::BuildType
