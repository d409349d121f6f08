#pragma once

#include "game/mode/fwd.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CountryType {
inline constexpr std::string_view 王国 = "王国"; ///< the Kingdom (WangGuo)
inline constexpr std::string_view 汗国 = "汗国"; ///< the Khanate (HanGuo)
inline constexpr std::string_view 华夏 = "华夏"; ///< Huaxia
inline constexpr std::string_view 维京 = "维京"; ///< the Vikings (WeiJing)
} // namespace CountryType

/// What differs between the playable countries.
namespace CountryHelper {

inline constexpr std::array AllCountries{CountryType::王国, CountryType::汗国, CountryType::华夏, CountryType::维京};

constexpr bool IsWangGuo(std::string_view country)
{
    return country == CountryType::王国;
}
constexpr bool IsHanGuo(std::string_view country)
{
    return country == CountryType::汗国;
}
constexpr bool IsHuaXia(std::string_view country)
{
    return country == CountryType::华夏;
}
constexpr bool IsWeiJing(std::string_view country)
{
    return country == CountryType::维京;
}

/// Draws magic cards.
constexpr bool IsSkillCard(std::string_view country)
{
    return IsWangGuo(country) || IsHanGuo(country) || IsWeiJing(country);
}
/// Every resident is a soldier.
constexpr bool IsQuanMinJieBing(std::string_view country)
{
    return IsHanGuo(country);
}
constexpr bool CanPauseWorkManually(std::string_view country)
{
    return !IsHanGuo(country);
}

/// The keys of its house, its barracks and its broken statue.
std::string GetMinZhaiKey(std::string_view country);
std::string GetJunYingKey(std::string_view country);
std::string GetPoSunKey(std::string_view country);

const std::vector<cfg::Common::KeyValueInt>& GetBuildCostList(const cfg::data::Build& build, std::string_view country);
/// What the build menu recommends when nothing else is due.
std::vector<const cfg::data::Build*> GetDefaultBuilds(std::string_view country);

/// The role of its mercenaries ("雇佣兵", "雇佣兵Lv2", "雇佣兵Lv3"), its allies ("援军", "援军Lv3") or its plain
/// soldier.
std::string GetFightRoleId(std::string_view country, std::string_view roleType);
std::string GetDefaultFightRoleId(std::string_view country);

/// The address of the character template "<country>_<characterType>".
std::string GetCharacterPrefabPath(std::string_view country, std::string_view characterType);
/// The atlas and the sprite of its emblem.
std::string GetCountrySelectAtlasPath();
std::string GetUISpriteName(std::string_view country);

bool IsDifficultyMatchCountry(std::string_view difficultyKey, std::string_view country);

} // namespace CountryHelper

namespace BuildTools {

/// The name of the building's sprite for that country; none for a row without icons.
std::optional<std::string> GetIcon(const cfg::data::Build& build, std::string_view country);

} // namespace BuildTools
