#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

/// Changes a few values of a JSON object and keeps it well-formed, which changing bytes seldom does. None for any other
/// text. It needs the game's tables, whose keys it tries out.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

} // namespace Fuzz
