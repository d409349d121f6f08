#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// A sound file in memory, still encoded. Whatever its name ends in, it is Ogg Vorbis or WAV.
class AudioClip final : public Asset {
public:
    /// Data names a clip by its file in the audio folder.
    static std::string AddressOf(std::string_view file);

    /// Throws `DataError` when the bytes are neither.
    explicit AudioClip(std::string bytes);

    const std::string& Bytes() const { return _bytes; }

    /// In seconds. Read from the headers, so it is known without a sound device.
    float Length() const { return _length; }

private:
    std::string _bytes;
    float _length;
};

} // namespace Engine
