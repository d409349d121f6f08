/*
 * Plays clips through SDL_mixer, where entry n of `_channels` describes SDL_mixer's channel n.
 * `Play` hands out a voice number, picks a channel and has the clip decoded into `_decoded`, which
 * voices of the same clip share. The sound starts at once if its samples are ready, otherwise in a
 * later `OnPhase`, which also frees finished channels. The device's thread passes the finished mix
 * through the limiter, which makes up for the quieter samples that `Decode` returns.
 */
#include "engine/platform/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 1024;
constexpr int MostOfOneEffect = 3;

/// Longer clips are decoded on another thread so that no frame waits for them.
constexpr float LongestQuickClip = 6;
constexpr float ShortestMusic = 30;

// Empty when the clip cannot be decoded; `StartIfDecoded` then logs it. SDL_mixer converts to the
// format that the device was opened with, which is why the bytes can be read as 16-bit samples.
std::vector<std::int16_t> Decode(const AudioClip* clip)
{
    const std::string& bytes = clip->Bytes();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<std::int16_t> samples(first, first + chunk->alen / sizeof *first);
    Mix_FreeChunk(chunk);
    // Makes room for the sum: a peak of 32767 becomes 8191, so four such peaks add up to 32764 and
    // still fit 16 bits.
    for (std::int16_t& sample : samples)
        sample /= Limiter::Headroom;
    return samples;
}

/// Runs on the device's thread.
void Limit(void* limiter, Uint8* stream, int bytes)
{
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    static_cast<Limiter*>(limiter)->Process({samples, static_cast<std::size_t>(bytes) / sizeof *samples});
}

// Resamples by linear interpolation, so a higher pitch also makes the sound shorter. At pitch 1.5,
// output frame 1 lies at position 1.5, halfway between source frames 1 and 2. The pitch must be
// above 0, since the loop ends when the position reaches the last source frame.
std::vector<std::int16_t> Repitch(const std::vector<std::int16_t>& samples, double pitch)
{
    std::vector<std::int16_t> result;
    for (std::size_t frame = 0;; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        const std::size_t before = static_cast<std::size_t>(position) * Speakers;
        // Each step reads the following frame as well, so the last source frame serves only as a
        // neighbour.
        if (before + Speakers >= samples.size())
            return result;
        for (std::size_t at = before; at < before + Speakers; ++at) {
            const double sample = std::lerp(samples[at], samples[at + Speakers], position - std::floor(position));
            result.push_back(static_cast<std::int16_t>(sample));
        }
    }
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA writes many lines of its own to the terminal while SDL looks for one.
void SilenceAlsa()
{
    // Never unloaded, or it would forget the handler.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

} // namespace

Mixer::Mixer()
{
    SilenceAlsa();
    // With 0 as the allowed changes, SDL converts for the hardware, and `Decode` and `Limit` can
    // count on 16-bit stereo.
    _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) == 0;
    if (!_open) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
    Mix_SetPostMix(Limit, &_limiter);
}

Mixer::~Mixer()
{
    if (_open) {
        // The chunks point into sample memory that they do not own, so the channels are halted
        // before `_decoded` is cleared.
        for (int channel = 0; channel < std::ssize(_channels); ++channel)
            Free(channel);
        // Waits for decoders that still run on other threads, as the last future of `std::async`
        // does when it is destroyed. They use SDL_mixer, so this comes before it is closed.
        _decoded.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice Mixer::Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop)
{
    // Counts from 1, because 0 marks a free channel. A sound that gets no channel still has a
    // number; `SetVolume` and `Stop` find nothing under it and do nothing.
    const Voice voice = ++_lastVoice;
    const int channel = _open ? PickChannel(*clip, loop) : -1;
    if (channel < 0)
        return voice;

    // The map's key keeps the clip alive, so the decoder can work with a bare pointer. A deferred
    // decode runs on this thread at the first `get()`, in `StartIfDecoded`.
    if (!_decoded.contains(clip)) {
        const std::launch policy = clip->Length() > LongestQuickClip ? std::launch::async : std::launch::deferred;
        _decoded.emplace(clip, std::async(policy, Decode, clip.get()));
    }
    Free(channel);
    _channels[channel] = {voice, clip, pitch, loop, {}, {}};
    SetVolume(voice, volume);
    StartIfDecoded(channel);
    return voice;
}

void Mixer::SetVolume(Voice voice, float volume)
{
    for (int channel = 0; channel < std::ssize(_channels); ++channel) {
        if (voice != 0 && _channels[channel].Playing == voice)
            Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void Mixer::Stop(Voice voice)
{
    for (int channel = 0; channel < std::ssize(_channels); ++channel) {
        if (voice != 0 && _channels[channel].Playing == voice)
            Free(channel);
    }
}

void Mixer::OnPhase(Phase phase)
{
    if (phase != Phase::Posted)
        return;

    for (int channel = 0; channel < std::ssize(_channels); ++channel) {
        if (_channels[channel].Playing == 0)
            continue;
        // No chunk means that the clip was still being decoded, not that the sound has ended.
        if (!_channels[channel].Chunk)
            StartIfDecoded(channel);
        else if (!Mix_Playing(channel))
            Free(channel);
    }

    // A count of 1 means that the map alone holds the clip: no channel plays it and the game has
    // let go of it. A busy entry stays for a later round, since erasing it would block until its
    // decoder is done.
    for (auto entry = _decoded.begin(); entry != _decoded.end();) {
        const bool busy = entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
        entry = entry->first.use_count() == 1 && !busy ? _decoded.erase(entry) : std::next(entry);
    }
}

/// A free channel, else that of the oldest effect; none (-1) for one more of a sound that is heard enough already.
int Mixer::PickChannel(const AudioClip& clip, bool loop) const
{
    const auto sameClip = [&](const Channel& channel) { return channel.Clip.get() == &clip; };
    const bool isMusic = loop && clip.Length() > ShortestMusic;
    if (!isMusic && std::ranges::count_if(_channels, sameClip) >= MostOfOneEffect)
        return -1;

    // Pairs compare `Loop` first, then the voice number. A free channel is (false, 0) and wins;
    // among voices 7 and 3 without a loop and a looping voice 1, voice 3 gives way. Loops are not
    // cut off: if every channel loops, the answer is -1.
    const auto worth = [](const Channel& channel) { return std::pair(channel.Loop, channel.Playing); };
    const auto* cheapest = std::ranges::min_element(_channels, {}, worth);
    return cheapest->Loop ? -1 : static_cast<int>(cheapest - _channels.begin());
}

void Mixer::StartIfDecoded(int channel)
{
    Channel& state = _channels[channel];
    const std::shared_future<Samples>& decoded = _decoded.at(state.Clip);
    // A deferred decode reports `deferred` here, not `timeout`, and so goes on to `get()`.
    if (decoded.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;

    if (state.Pitch != 1)
        state.Repitched = Repitch(decoded.get(), state.Pitch);
    // The chunk refers to these samples without copying them. They live in the channel or in
    // `_decoded`, whose entry stays while the channel holds the clip.
    const Samples& samples = state.Pitch != 1 ? state.Repitched : decoded.get();
    // The mixer only reads the samples, whatever its signature says.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    state.Chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof samples[0])), Mix_FreeChunk);
    if (samples.empty() || Mix_PlayChannel(channel, state.Chunk.get(), state.Loop ? -1 : 0) < 0) {
        Log::Warning("A sound cannot be decoded or played: {}", SDL_GetError());
        Free(channel);
    }
}

void Mixer::Free(int channel)
{
    // Halting comes first, since the assignment below releases the repitched samples that the
    // device's thread may be reading.
    if (_channels[channel].Chunk)
        Mix_HaltChannel(channel);
    _channels[channel] = {};
}

} // namespace Engine
