#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Keeps empty pieces and does not trim: "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Takes the first character off a text that is not empty. A byte that is no valid UTF-8 reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u16string ToUtf16(std::string_view text);

/// "Manager.AudioManager" for `Manager::AudioManager`.
std::string FullTypeName(const std::type_info& type);
/// "AudioManager" for `Manager::AudioManager`.
std::string TypeName(const std::type_info& type);

} // namespace Engine
