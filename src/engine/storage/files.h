#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Every failure throws an `IoError` that names the file and the reason.
namespace Engine::Files {

/// Never waits for a writer: what is not a regular file, such as a pipe, a device or a folder, cannot be read. A file
/// longer than the limit throws a `DataError`, and is not read beyond it.
std::string Read(const std::filesystem::path& file, std::size_t limit = SIZE_MAX);
/// The first `count` bytes of a file of any length, or all of a shorter one; refuses what `Read` refuses.
std::string ReadFront(const std::filesystem::path& file, std::size_t count);
/// Replaces the file in one step, making its folder if need be: whatever happens, it is either old or new, and whole.
/// The bytes go into a file made afresh beside it (`<file>.new`, else `.new2` and on), so that whatever already lies
/// at such a name, a pipe, a link or a folder, is never opened, written through or removed.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Also true for a name that cannot be followed, such as a loop of links: something lies there that may be a player's.
bool Exists(const std::filesystem::path& file);
/// A file that is not there is no error.
void Remove(const std::filesystem::path& file);
/// Gives the file a second name not taken before (`<file>.old`, else `.old2` and on), which keeps its bytes when the
/// first is written over, and answers it; empty where that cannot be.
std::filesystem::path TryKeep(const std::filesystem::path& file);
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Renames a damaged file to a name that is not taken, so that nothing overwrites it, and answers that name.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view mark = "damaged");

/// Makes the folder if need be, and tries a write in it.
bool CanWriteIn(const std::filesystem::path& folder);
/// Removes what a write or a kept copy of the files of these names, or the trial of `CanWriteIn`, left in the folder
/// when the game was killed: regular files under the names that `Write` and `TryKeep` make beside them. Anything else
/// there, whatever its name, is not the game's, and stays.
void RemoveLeftovers(const std::filesystem::path& folder, const std::vector<std::string>& names);

/// Where this application keeps the player's files.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The user's folders for an application of that name, by the XDG rules.
std::filesystem::path UserDataFolder(std::string_view application);
std::filesystem::path UserConfigFolder(std::string_view application);
std::filesystem::path ExecutableFolder();

} // namespace Engine::Files
