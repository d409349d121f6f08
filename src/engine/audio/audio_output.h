#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

/// Where sound goes. Sources keep their own time, so the game behaves the same when no output is installed.
class AudioOutput {
public:
    /// Names one playing of a clip, and is never used again. Calls with one that has ended do nothing.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// May drop this or an older sound when too many play at once.
    virtual Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace Engine
