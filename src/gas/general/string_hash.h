#pragma once

#include <cstdint>
#include <string_view>

namespace GAS::General {

/// The 32-bit hash of a text's UTF-16 code units: the identity of tags and of stacking code names.
std::int32_t StringHash(std::string_view utf8);

} // namespace GAS::General
