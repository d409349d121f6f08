/*
 * Decodes plain values by consuming one byte view from the front. Take moves the position only
 * after Peek has checked the length, so a failed Take consumes nothing.
 */
#include "config/table_buffer.h"

#include <algorithm>
#include <bit>

namespace cfg {

std::uint32_t TableBuffer::ReadUint()
{
    const std::uint8_t head = Peek(1).front();
    // Each leading one bit announces a following byte, up to four: 0x81 0x02 has one, the head
    // keeps 1, and the result is 1 * 256 + 2 = 258.
    const int following = std::min(std::countl_one(head), 4);
    const auto bytes = Take(static_cast<std::size_t>(following) + 1);

    // In the longest form the four following bytes shift the head's bits out.
    std::uint32_t value = head & (0x7Fu >> following);
    for (const std::uint8_t byte : bytes.subspan(1))
        value = value << 8 | byte;
    return value;
}

// Lowest byte first, unlike the integers: 00 00 80 3F gives 1.0.
float TableBuffer::ReadFloat()
{
    std::uint32_t bits = 0;
    int shift = 0;
    for (const std::uint32_t byte : Take(sizeof bits)) {
        bits |= byte << shift;
        shift += 8;
    }
    return std::bit_cast<float>(bits);
}

bool TableBuffer::ReadBool()
{
    return Take(1).front() != 0;
}

std::string TableBuffer::ReadString()
{
    const int size = ReadSize();
    // A zero or negative length yields an empty string.
    if (size < 1)
        return {};
    const auto bytes = Take(static_cast<std::size_t>(size));
    return {bytes.begin(), bytes.end()};
}

std::span<const std::uint8_t> TableBuffer::Peek(std::size_t count) const
{
    if (count > _left.size())
        throw TableFormatError("the file ends in the middle of a value");
    return _left.first(count);
}

std::span<const std::uint8_t> TableBuffer::Take(std::size_t count)
{
    const auto bytes = Peek(count);
    _left = _left.subspan(count);
    return bytes;
}

} // namespace cfg
