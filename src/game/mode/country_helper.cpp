/*
 * Answers what depends on the country: building keys, costs, roles, icons and matching
 * difficulties. It keeps no state and compares the given name with the CountryType constants. An
 * unknown name raises no error; where a CountryHelper function chooses by country, it falls into
 * the same branch as the Kingdom.
 */
#include "game/mode/country_helper.h"

#include "config/config_manager.h"
#include "engine/render/sprite.h"
#include "game/mode/template_paths.h"

namespace CountryHelper {
namespace {

namespace Keys = Manager::BuildKeys;

// RolesOf fills this by position, so a new field or another order means changing each of its rows.
struct Roles {
    const char* Default;
    const char* Mercenary;
    const char* VeteranMercenary;
    const char* Ally;
    const char* VeteranAlly;
};

Roles RolesOf(std::string_view country)
{
    if (IsWeiJing(country))
        return {"29", "30", "32", "35", "35"};
    if (IsHanGuo(country))
        return {"9", "11", "13", "7", "17"};
    if (IsHuaXia(country))
        return {"21", "23", "25", "28", "28"};
    return {"1", "2", "4", "7", "7"};
}

} // namespace

std::string GetMinZhaiKey(std::string_view country)
{
    // The Khanate gets the same key here and from GetJunYingKey, so code that tells houses from
    // barracks by key cannot do so there.
    return IsHanGuo(country) ? Keys::MenGuBao : Keys::MinZhai;
}

std::string GetJunYingKey(std::string_view country)
{
    return IsHanGuo(country) ? Keys::MenGuBao : Keys::JunYing;
}

std::string GetPoSunKey(std::string_view country)
{
    return IsHuaXia(country) ? Keys::PoSunShiHuanXiang : Keys::PoSunShengXiang;
}

const std::vector<cfg::Common::KeyValueInt>& GetBuildCostList(const cfg::data::Build& build, std::string_view country)
{
    // An empty list of the country's own means that the common cost applies, not that the building
    // is free. The result refers into `build` and lives no longer than that row.
    if (IsHanGuo(country) && !build.MenGuCost.empty())
        return build.MenGuCost;
    if (IsHuaXia(country) && !build.HuaXiaCost.empty())
        return build.HuaXiaCost;
    if (IsWeiJing(country) && !build.WeiJingCost.empty())
        return build.WeiJingCost;
    return build.Cost;
}

std::vector<const cfg::data::Build*> GetDefaultBuilds(std::string_view country)
{
    const auto& table = Manager::GameTables().TBBuild;
    if (IsHanGuo(country))
        return {&table[Keys::MenGuBao], &table[Keys::MaiTian], &table[Keys::XueZheXiaoWu]};
    return {&table[Keys::MinZhai], &table[Keys::JunYing], &table[Keys::MaiTian], &table[Keys::XueZheXiaoWu]};
}

std::string GetFightRoleId(std::string_view country, std::string_view roleType)
{
    const Roles roles = RolesOf(country);
    if (roleType == "雇佣兵")
        return roles.Mercenary;
    if (roleType == "雇佣兵Lv2" || roleType == "雇佣兵Lv3")
        return roles.VeteranMercenary;
    if (roleType == "援军")
        return roles.Ally;
    // A type that matches none of the names ends up as the plain soldier: "援军Lv2" for the Khanate
    // gives "9".
    return roleType == "援军Lv3" ? roles.VeteranAlly : roles.Default;
}

std::string GetDefaultFightRoleId(std::string_view country)
{
    return GetFightRoleId(country, "");
}

std::string GetCharacterPrefabPath(std::string_view country, std::string_view characterType)
{
    return TemplatePaths::Character(std::string(country) + "_" + std::string(characterType));
}

std::string GetCountrySelectAtlasPath()
{
    return Engine::SpriteAtlas::AddressOf("UI");
}

std::string GetUISpriteName(std::string_view country)
{
    return std::string(country);
}

bool IsDifficultyMatchCountry(std::string_view difficultyKey, std::string_view country)
{
    // The Kingdom's keys are the ones without a country in front.
    constexpr std::array prefixed{CountryType::汗国, CountryType::华夏, CountryType::维京};
    if (std::ranges::count(prefixed, country) > 0)
        return difficultyKey.starts_with(country);
    // The Kingdom is recognised by the lack of a prefix. A new country with prefixed keys has to
    // join the array, or its difficulties would count as the Kingdom's.
    return std::ranges::none_of(prefixed, [&](std::string_view other) { return difficultyKey.starts_with(other); });
}

} // namespace CountryHelper

std::optional<std::string> BuildTools::GetIcon(const cfg::data::Build& build, std::string_view country)
{
    if (build.Icon.empty())
        return std::nullopt;
    // Country and Icon are matched by index. With countries {王国, 汗国} and icons {a, b}, 汗国 gets b,
    // while 华夏 is not found, yields position 2 and falls back to a. A list with too few icons
    // falls back the same way.
    const auto position = std::find(build.Country.begin(), build.Country.end(), country) - build.Country.begin();
    const bool hasOwn = position < std::ssize(build.Country) && position < std::ssize(build.Icon);
    return build.Icon[hasOwn ? position : 0];
}
