#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace cfg {

/// Anything that keeps a table file from loading. The kinds below tell why.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read would pass the end of the file, or the file is missing.
class TableFormatError : public TableError {
public:
    using TableError::TableError;
};

/// A list or map says it has fewer than no elements.
class CollectionError : public TableError {
public:
    using TableError::TableError;
};

/// A key occurs twice in one table, or in one map of a row.
class DuplicateKeyError : public TableError {
public:
    using TableError::TableError;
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
