#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/shared.h"
#include "engine/platform/limiter.h"

#include <array>
#include <future>
#include <map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

/// The sound device. It has a fixed number of voices, and lets only a few of them play the same effect, so that a
/// battle of hundreds stays a sound and not a roar. On a machine without a device it plays on in silence.
class Mixer final : public AudioOutput, public System {
public:
    Mixer();
    ~Mixer() override;

    Voice Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

    /// Starts the clips that have been decoded meanwhile and forgets those that the game has released.
    void OnPhase(Phase phase) override;

private:
    using Samples = std::vector<std::int16_t>;

    struct Channel {
        Voice Playing = 0;
        std::shared_ptr<const AudioClip> Clip;
        float Pitch = 1;
        bool Loop = false;
        Samples Repitched;
        std::shared_ptr<Mix_Chunk> Chunk; ///< None until the clip is decoded.
    };

    int PickChannel(const AudioClip& clip, bool loop) const;
    void StartIfDecoded(int channel);
    void Free(int channel);

    bool _open = false;
    Limiter _limiter;
    Voice _lastVoice = 0;
    std::array<Channel, 32> _channels;
    std::map<std::shared_ptr<const AudioClip>, std::shared_future<Samples>> _decoded;
};

} // namespace Engine
