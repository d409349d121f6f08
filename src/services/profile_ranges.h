#pragma once

#include "services/app_save_data.h"

#include <optional>
#include <string>
#include <string_view>

/// What the game itself writes into the profile. A file that holds anything else was not written by the game: taken as
/// it stands, it could be written back longer than the cap that the next start reads, or pay out what no play earns.
/// Such a file is damage, as one cut short is, and the game writes none.
namespace ProfileRanges {

/// The profile in a stored text: none for an empty one or "null". Throws `DataError` for a text that is not in the
/// form the game writes, a member of another kind or a number where a key belongs, a key that a map states twice, and
/// for one with a member that lies outside what play reaches. Members that the profile does not have are passed over.
std::optional<AppSaveData> Read(std::string_view text);

/// The text of the profile as the game writes it. Throws `DataError`, and writes nothing, when the next start would
/// refuse that text: longer than the file may be, or holding what `Read` refuses.
std::string Write(const AppSaveData& profile);

/// The first member that lies outside what the game writes, for the log; none when every member lies within.
std::optional<std::string> FindImpossible(const AppSaveData& profile);

} // namespace ProfileRanges
