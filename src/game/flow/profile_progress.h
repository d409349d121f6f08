#pragma once

#include <string>
#include <string_view>

/// What the runs have achieved between them, as both the rules and the menus read it.
namespace ProfileProgress {

/// The difficulty group whose waves never end.
inline constexpr std::string_view EndlessLevel = "D5";

/// Rounded up; 0 without rows.
constexpr int ResearchPercent(int researched, int rows)
{
    return rows > 0 ? (100 * researched + rows - 1) / rows : 0;
}
/// How much of the research tree the profile has.
int ResearchPercent();

/// What every such preference begins with; the user's id follows.
inline constexpr std::string_view EndlessBestPrefix = "[WuJin]";
/// The preference that holds the present user's best endless wave, until it has been sent to the ranking.
std::string EndlessBestKey();
/// Raises that preference to `wave`.
void RecordEndlessBest(int wave);

/// The profile's unique id for having beaten every wave of a difficulty group.
std::string LevelSuccessId(std::string_view level);

} // namespace ProfileProgress
