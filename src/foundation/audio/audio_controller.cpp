#include "foundation/audio/audio_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/asset_manager.h"
#include "foundation/audio/audio_manager.h"

namespace Tools {

void AudioController::OnCreated()
{
    _audioSource = Node().RequireComponent<Engine::AudioSource>();
}

bool AudioController::IsPlaying() const
{
    return _loading || _audioSource->IsPlaying();
}

void AudioController::SetVolume(float volume)
{
    _volume = volume;
    _audioSource->SetVolume(SourceVolume());
}

void AudioController::FadeVolume(float volume, float time, Engine::Action complete)
{
    _volume = volume;
    // A longer fade that is still running would take over again after this one.
    Tweens::KillAll(*this);
    // The goal is read at every step, so that a global volume changed meanwhile is not undone.
    const auto apply = [this, from = _audioSource->Volume()](float progress) {
        _audioSource->SetVolume(Engine::Lerp(from, SourceVolume(), progress));
    };
    Tweens::Progress(this, time, apply).SetUnscaled().OnComplete(std::move(complete));
}

void AudioController::Play(std::string path, float volume, float pitch, bool loop)
{
    _audioSource->Loop = loop;
    _audioSource->Pitch = pitch;
    _path = std::move(path);
    SetVolume(volume);

    _loading = true;
    _audioSource->Clip = Manager::AssetManager::Instance().GetAudio(_path);
    _audioSource->Play();
    _loading = false;
}

void AudioController::Stop()
{
    _audioSource->Stop();
    _loading = false;
}

float AudioController::SourceVolume() const
{
    const auto& audio = Manager::AudioManager::Instance();
    return (IsBgm ? audio.BgmVolume() : audio.SfxVolume()) * _volume;
}

} // namespace Tools
