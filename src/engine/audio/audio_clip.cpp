/*
 * Works out a sound's length from its container's headers, without decoding it. The first bytes
 * choose the format, whose function finds an amount and a rate for `Seconds` to divide. Numbers
 * are read through `LittleEndian`, whose bounds check turns a truncated file into a `DataError`.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string_view>

namespace Engine {
namespace {

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    // Subtracting avoids the overflow that `at + size` could have.
    if (at > bytes.size() || size > bytes.size() - at)
        throw DataError("the sound file is cut short");
    std::uint64_t value = 0;
    // Goes from the last byte to the first: 44 AC in hex gives AC44, or 44100.
    while (size-- > 0)
        value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

float Seconds(std::uint64_t amount, std::uint64_t perSecond)
{
    if (perSecond == 0)
        throw DataError("the sound file gives no rate");
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

float WaveLength(std::string_view bytes)
{
    std::uint64_t bytesPerSecond = 0;
    for (std::size_t chunk = 12;;) {
        const std::uint64_t size = LittleEndian(bytes, chunk + 4, 4);
        if (bytes.substr(chunk, 4) == "data")
            return Seconds(std::min<std::uint64_t>(size, bytes.size() - chunk - 8), bytesPerSecond);
        if (bytes.substr(chunk, 4) == "fmt ")
            bytesPerSecond = LittleEndian(bytes, chunk + 16, 4);
        // Chunks are padded to even sizes: 5 bytes advance by 14. Without a "data" chunk the next
        // read throws.
        chunk += 8 + size + size % 2;
    }
}

/// The last page counts the samples up to its end.
float VorbisLength(std::string_view bytes)
{
    const std::size_t identification = bytes.find("\x01vorbis");
    if (identification == std::string_view::npos)
        throw DataError("the Ogg file holds no Vorbis sound");
    return Seconds(LittleEndian(bytes, bytes.rfind("OggS") + 6, 8), LittleEndian(bytes, identification + 12, 4));
}

float LengthOf(std::string_view bytes)
{
    if (bytes.starts_with("RIFF"))
        return WaveLength(bytes);
    if (bytes.starts_with("OggS"))
        return VorbisLength(bytes);
    throw DataError("the sound file is neither WAV nor Ogg Vorbis");
}

} // namespace

std::string AudioClip::AddressOf(std::string_view file)
{
    return Asset::AddressOf("Audio/").append(file);
}

// `_length` is declared after `_bytes`, so it can read the moved text there.
AudioClip::AudioClip(std::string bytes) : _bytes(std::move(bytes)), _length(LengthOf(_bytes)) {}

} // namespace Engine
