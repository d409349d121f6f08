#include "table_compiler/table_writer.h"

#include <algorithm>
#include <bit>

namespace TableCompiler {

void TableWriter::WriteUint(std::uint32_t value)
{
    // Each byte of the form holds seven bits of the value, and the head has a leading one for each that follows.
    const int following = std::max(static_cast<int>(std::bit_width(value)) - 1, 0) / 7;
    const std::uint64_t wide = value;
    WriteByte(0xFF00u >> following | wide >> 8 * following);
    for (int left = following - 1; left >= 0; --left)
        WriteByte(wide >> 8 * left);
}

void TableWriter::WriteFloat(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(bits >> shift);
}

void TableWriter::WriteString(std::string_view text)
{
    WriteSize(text.size());
    _bytes += text;
}

} // namespace TableCompiler
