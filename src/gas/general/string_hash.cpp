/*
 * Deals a text's UTF-16 units out in turn to two 32-bit lanes and folds both into one signed
 * value, with unsigned arithmetic that wraps.
 */
#include "gas/general/string_hash.h"

#include "engine/core/strings.h"

#include <array>

namespace GAS::General {

std::int32_t StringHash(std::string_view utf8)
{
    std::array<std::uint32_t, 2> lanes{5381, 5381};
    std::size_t position = 0;
    for (const char16_t unit : Engine::ToUtf16(utf8)) {
        std::uint32_t& lane = lanes[position++ % 2];
        lane = (lane * 33) ^ unit;
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

} // namespace GAS::General
