#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, in real time whatever the time scale. It falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    // These three take effect at the next `Play`.
    std::shared_ptr<const AudioClip> Clip;
    float Pitch = 1;
    bool Loop = false;
    DESCRIBE_FIELDS(Pitch, Loop)

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the beginning. Without a clip nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisabled() override { Stop(); }

private:
    float _volume = 1;
    double _endsAt = 0;
    AudioOutput::Voice _voice = 0;
};

} // namespace Engine
