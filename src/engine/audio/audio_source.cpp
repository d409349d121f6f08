/*
 * Keeps the playing time on the real clock and passes commands to an output if there is one, so
 * `IsPlaying` does not depend on it.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.25f;
constexpr float HighestPitch = 4;

} // namespace

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    if (auto* output = FindShared<AudioOutput>())
        output->SetVolume(_voice, _volume);
}

void AudioSource::Play()
{
    // Comes before the checks, so a failed start still ends the old sound.
    Stop();
    if (!Clip || !IsActiveAndEnabled())
        return;

    const float pitch = Clamp(Pitch, LowestPitch, HighestPitch);
    // At pitch 2 a clip of 3 seconds ends after 1.5.
    _endsAt = Loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + Clip->Length() / pitch;
    if (auto* output = FindShared<AudioOutput>())
        _voice = output->Play(Clip, _volume, pitch, Loop);
}

void AudioSource::Stop()
{
    _endsAt = 0;
    if (auto* output = FindShared<AudioOutput>())
        output->Stop(std::exchange(_voice, 0));
}

bool AudioSource::IsPlaying() const
{
    return Time::RealNow() < _endsAt;
}

} // namespace Engine
