#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TableCompiler {

/// Builds the bytes of a table file: the counterpart of `cfg::TableBuffer`. Integers take their shortest form.
class TableWriter {
public:
    void WriteUint(std::uint32_t value);
    void WriteInt(std::int32_t value) { WriteUint(static_cast<std::uint32_t>(value)); }
    void WriteSize(std::size_t size) { WriteUint(static_cast<std::uint32_t>(size)); }
    void WriteFloat(float value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteString(std::string_view text);

    const std::string& Bytes() const { return _bytes; }

private:
    void WriteByte(std::uint64_t lowByte) { _bytes += static_cast<char>(lowByte & 0xFF); }

    std::string _bytes;
};

} // namespace TableCompiler
