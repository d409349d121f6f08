/*
 * Music, pooled effects and keyed effects all sound through players made by `CreatePlayer`, but
 * each group is kept differently. Music has one current player, which `StopMusic` detaches so that
 * the next track gets its own while the old one fades. `_sfxAudios` reuses idle players, while
 * `_sfxAudios2` ties a player to its key until `StopSfx2`. Operations on all effects go through
 * `EffectPlayers`, which leaves music out.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/core/task.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"

namespace Manager {
namespace {

using Tools::AudioController;

constexpr float KeyedFadeSeconds = 0.5f;

Task<> DestroyAfterFade(Handle<AudioController> player)
{
    // The delay equals the fade in `StopSfx2`, and both ignore the game's time scale, so a paused
    // game does not hold up the clean-up.
    co_await DelayReal(KeyedFadeSeconds);
    player->Node().Destroy();
}

} // namespace

void AudioManager::Initialized()
{
    for (const auto& player : EffectPlayers())
        player->Node().Destroy();
    _sfxAudios.clear();
    _sfxAudios2.Clear();
}

void AudioManager::SetBgmVolume(float volume)
{
    _bgmVolume = volume;
    // Without a player there is nothing to refresh: a later one reads the global volume when it
    // starts.
    if (_bgmAudio)
        _bgmAudio->RefreshVolume();
}

void AudioManager::SetSfxVolume(float volume)
{
    _sfxVolume = volume;
    for (const auto& player : EffectPlayers())
        player->RefreshVolume();
}

const Engine::Template& AudioManager::AudioTemplate()
{
    if (!_audioTemplate) {
        const std::string address = Engine::Template::AddressOf("Prefabs/Common/AudioController");
        _audioTemplate = AssetManager::Instance().LoadAsset<Engine::Template>(address);
        if (!_audioTemplate)
            throw Engine::DataError("there is no template at " + address);
    }
    return *_audioTemplate;
}

AudioController& AudioManager::BgmAudio()
{
    if (!_bgmAudio)
        _bgmAudio = CreatePlayer();
    return *_bgmAudio;
}

std::string AudioManager::BgmAudioKey() const
{
    return IsMusicPlaying() ? _bgmAudio->Path() : "";
}

float AudioManager::BgmAudioVolume() const
{
    return IsMusicPlaying() ? _bgmAudio->Volume() : 0;
}

void AudioManager::PlayMusic(std::string_view path, float volume, float fade)
{
    if (IsMusicPlaying())
        StopMusic(fade);
    AudioController& player = BgmAudio();
    // Must come before `Play`, which already picks the global volume by this flag.
    player.IsBgm = true;
    player.Play(std::string(path), 0, 1, true);
    // Rises from the silence set by `Play`: a `volume` of 0.8 with a global 0.5 ends at 0.4 on the
    // source.
    player.FadeVolume(volume, fade);
}

void AudioManager::StopMusic(float fadeout)
{
    const Handle<AudioController> player = BgmAudio();
    // Cleared before the fade, so that `BgmAudio` makes a new player at once and both can overlap.
    _bgmAudio = nullptr;
    const auto dispose = [player] {
        player->Stop();
        // The path belongs to the player, so it is read before the node is destroyed.
        AssetManager::Instance().ReleaseAudio(player->Path());
        player->Node().Destroy();
    };
    player->FadeVolume(0, fadeout, {player, dispose});
}

AudioController* AudioManager::PlaySfx(std::string_view path, float volume, float pitch, bool loop,
                                       const std::vector<std::string>& sameNamePaths)
{
    if (IsPerformanceMode())
        return nullptr;

    for (const auto& player : _sfxAudios) {
        if (player->IsLoading() && (player->Path() == path || std::ranges::count(sameNamePaths, player->Path()) > 0))
            return player.Get();
    }

    // The pool grows only when no player is idle. A pointer returned for a finished sound may
    // therefore play another one later.
    const auto idle = std::ranges::find_if(_sfxAudios, [](const auto& player) { return !player->IsPlaying(); });
    AudioController& player = idle != _sfxAudios.end() ? **idle : *_sfxAudios.emplace_back(CreatePlayer());
    player.Play(std::string(path), volume, pitch, loop);
    return &player;
}

void AudioManager::StopSfx(std::string_view path)
{
    for (const auto& player : _sfxAudios) {
        if (player->Path() == path)
            player->Stop();
    }
}

AudioController* AudioManager::PlaySfx2(std::string_view key, std::string_view path, float volume, float pitch,
                                        bool loop)
{
    // The other arguments are ignored for a key in use.
    if (const auto* existing = _sfxAudios2.Find(key))
        return existing->Get();
    AudioController& player = CreatePlayer();
    player.Play(std::string(path), volume, pitch, loop);
    _sfxAudios2.Add(key, player);
    return &player;
}

void AudioManager::StopSfx2(std::string_view key)
{
    const Handle<AudioController> player = _sfxAudios2.GetOr(key);
    // From here `EffectPlayers` no longer lists the player, but its fade still follows the global
    // volume.
    _sfxAudios2.Remove(key);
    if (!player)
        return;
    player->FadeVolume(0, KeyedFadeSeconds);
    Spawn(player, DestroyAfterFade(player));
}

void AudioManager::StopAllSfx()
{
    for (const auto& player : EffectPlayers())
        player->Stop();
}

AudioController& AudioManager::CreatePlayer()
{
    return AudioTemplate().Instantiate(&Node()).RequireComponent<AudioController>();
}

std::vector<Handle<AudioController>> AudioManager::EffectPlayers() const
{
    std::vector<Handle<AudioController>> players = _sfxAudios;
    for (const auto& [key, player] : _sfxAudios2)
        players.push_back(player);
    return players;
}

} // namespace Manager
