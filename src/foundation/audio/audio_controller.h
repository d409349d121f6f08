#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class AudioSource;
}

namespace Tools {

/// One player of the audio service. It sounds at its own level times the global volume of music or of effects.
class AudioController final : public Engine::Component {
public:
    /// Plays background music, not an effect.
    bool IsBgm = false;

    /// The clip's file name in the audio folder.
    const std::string& Path() const { return _path; }
    bool IsPlaying() const;
    bool IsLoading() const { return _loading; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void RefreshVolume() { SetVolume(_volume); }
    void FadeVolume(float volume, float time, Engine::Action complete = {});

    /// A clip that cannot be found is silent.
    void Play(std::string path, float volume, float pitch, bool loop);
    void Stop();

    void OnCreated() override;

private:
    float SourceVolume() const;

    std::string _path;
    float _volume = 0;
    bool _loading = false;
    Handle<Engine::AudioSource> _audioSource;
};

} // namespace Tools
