#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files. Every failure throws an `IoError` that names the file and the reason.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);
/// Replaces the file in one step, making its folder if need be: whatever happens, it is either old or new, and whole.
void Write(const std::filesystem::path& file, std::string_view bytes);
bool Exists(const std::filesystem::path& file);
/// A file that is not there is no error.
void Remove(const std::filesystem::path& file);
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Renames a damaged file to a name that is not taken, so that nothing overwrites it, and answers that name.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view mark = "damaged");

/// Where this application keeps the player's files.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The user's folders for an application of that name, by the XDG rules.
std::filesystem::path UserDataFolder(std::string_view application);
std::filesystem::path UserConfigFolder(std::string_view application);
std::filesystem::path ExecutableFolder();

} // namespace Engine::Files
