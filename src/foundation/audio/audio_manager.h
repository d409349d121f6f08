#pragma once

#include "engine/core/slot_map.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/singleton_scene.h"

namespace Engine {
class Template;
}

namespace Manager {

/// Plays one music track with cross-fades, short effects on reusable players, and keyed effects that go on until they
/// are stopped by their key. Paths are file names in the audio folder.
class AudioManager final : public Velmor::Tools::SingletonScene<AudioManager> {
public:
    /// Set by the profile. While it answers true, `PlaySfx` plays nothing.
    Delegate<bool()> IsPerformanceMode;

    /// Starts without effect players.
    void Initialized();

    float BgmVolume() const { return _bgmVolume; }
    void SetBgmVolume(float volume);
    float SfxVolume() const { return _sfxVolume; }
    void SetSfxVolume(float volume);

    const Engine::Template& AudioTemplate();
    /// The music player, made when there is none.
    Tools::AudioController& BgmAudio();
    /// The track that is playing, or an empty text.
    std::string BgmAudioKey() const;
    float BgmAudioVolume() const;

    /// Asking for the track that is playing starts it again.
    void PlayMusic(std::string_view path, float volume = 1, float fade = 1);
    void StopMusic(float fadeout = 1);

    /// The player used, or null in performance mode. One that is still loading `path`, or one of `sameNamePaths`,
    /// stands in for the new sound.
    Tools::AudioController* PlaySfx(std::string_view path, float volume = 1, float pitch = 1, bool loop = false,
                                    const std::vector<std::string>& sameNamePaths = {});
    void StopSfx(std::string_view path);

    /// The player under `key`, as it is, or a new one that plays `path`. Performance mode does not silence these.
    Tools::AudioController* PlaySfx2(std::string_view key, std::string_view path, float volume = 1, float pitch = 1,
                                     bool loop = false);
    /// Fades the player out; its key is free at once.
    void StopSfx2(std::string_view key);

    void StopAllSfx();

private:
    Tools::AudioController& CreatePlayer();
    bool IsMusicPlaying() const { return _bgmAudio && _bgmAudio->IsPlaying(); }
    std::vector<Handle<Tools::AudioController>> EffectPlayers() const;

    float _bgmVolume = 0.5f;
    float _sfxVolume = 1;
    std::shared_ptr<const Engine::Template> _audioTemplate;
    Handle<Tools::AudioController> _bgmAudio;
    std::vector<Handle<Tools::AudioController>> _sfxAudios;
    SlotMap<std::string, Handle<Tools::AudioController>> _sfxAudios2;
};

} // namespace Manager
