#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace cfg {

/// A table file that cannot be read: it ends too early or holds an impossible count or key.
class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the values of one table file, front to back. The bytes are viewed, not copied, and must outlive the
/// buffer. A read that would pass the end throws `TableFormatError`.
class TableBuffer {
public:
    explicit TableBuffer(std::span<const std::uint8_t> bytes) : _left(bytes) {}

    /// One to five bytes, big-endian; the leading bits of the first byte give the length.
    std::uint32_t ReadUint();
    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadUint()); }
    std::int32_t ReadSize() { return ReadInt(); }
    float ReadFloat();
    bool ReadBool();
    std::string ReadString();

    /// The number of bytes left.
    int Size() const { return static_cast<int>(_left.size()); }

private:
    std::span<const std::uint8_t> Peek(std::size_t count) const;
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> _left;
};

} // namespace cfg
