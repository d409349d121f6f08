/*
 * Checks how assets are cached and how music and sound effects share their players. The asset test
 * follows one address through failure, late arrival and release. The audio tests compare the
 * players that the manager hands out, and read loudness from the audio source on the player's
 * node. Handles are used where a player is expected to be destroyed, since a handle then turns
 * false.
 */
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/classes.h"
#include "support/engine_fixture.h"

namespace {

using Manager::AssetManager;
using Tools::AudioController;

using AssetLoading = EngineFixture;

TEST_F(AssetLoading, RemembersFailuresUntilReleasedAndChecksTheKind)
{
    auto& assets = AssetManager::Instance();
    const std::string address = "Assets/ABAssets/Late.bytes";
    EXPECT_EQ(assets.LoadAsset<Engine::BytesAsset>(address), nullptr);
    Engine::Assets().Provide(address, "here");
    // The failed load is remembered, so the bytes provided in between are not seen until the
    // address is released.
    EXPECT_EQ(assets.LoadAsset<Engine::BytesAsset>(address), nullptr);
    assets.ReleaseAsset(address);
    EXPECT_EQ(assets.LoadAsset<Engine::BytesAsset>(address)->Bytes, "here");
    // An asset of another kind is an error in the calling code and throws, whereas a missing one
    // gives nullptr.
    EXPECT_THROW(assets.LoadAsset<Engine::Template>(address), Engine::InvalidCastError);

    EXPECT_NE(assets.LoadSprite(Engine::SpriteAtlas::AddressOf("UI"), "王国"), nullptr);
    EXPECT_EQ(assets.LoadSprite(Engine::SpriteAtlas::AddressOf("UI"), "nothing"), nullptr);
    EXPECT_EQ(assets.LoadSprite(Engine::SpriteAtlas::AddressOf("Nowhere"), "王国"), nullptr);
}

struct Audio : EngineFixture {
    Manager::AudioManager& Sound = Manager::AudioManager::Instance();

    // The members are set up before this body runs, so fetching the audio manager must not depend
    // on the registered classes.
    Audio() { RegisterFoundationClasses(); }

    static float Loudness(const AudioController& player)
    {
        return player.Node().RequireComponent<Engine::AudioSource>().Volume();
    }
};

TEST_F(Audio, MusicCrossFadesIntoTheSameTrackAlsoDuringAPause)
{
    Sound.PlayMusic("richang.mp3");
    RunFor(1.1f);
    const Handle<AudioController> old = Sound.BgmAudio();
    // With the scale at 0 game time stands still, so the fade has to run on unscaled time.
    Engine::Time::SetScale(0);
    Sound.PlayMusic("richang.mp3");
    RunFor(0.5f);
    // Equal volumes mark the middle of the cross-fade, one player falling while the other rises.
    EXPECT_NEAR(Loudness(*old), 0.25f, 0.02f);
    EXPECT_NEAR(Loudness(Sound.BgmAudio()), 0.25f, 0.02f);

    // Changed in the middle of the fade, the new volume becomes the level at which the fade ends.
    Sound.SetBgmVolume(0.2f);
    RunFor(0.6f);
    EXPECT_FALSE(old);
    EXPECT_EQ(Sound.BgmAudioKey(), "richang.mp3");
    EXPECT_FLOAT_EQ(Loudness(Sound.BgmAudio()), 0.2f);
}

TEST_F(Audio, EffectsReuseTheFirstIdlePlayerAndFollowTheirVolume)
{
    AudioController* first = Sound.PlaySfx("minzhai.wav", 0.5f);
    EXPECT_NE(Sound.PlaySfx("junying.wav"), first);
    Sound.SetSfxVolume(0.4f);
    // The effect's own volume is multiplied by the common one: 0.5 * 0.4 = 0.2, also for a sound
    // already playing.
    EXPECT_FLOAT_EQ(Loudness(*first), 0.2f);
    Sound.StopSfx("minzhai.wav");
    // A missing clip still returns the idle player, but nothing plays on it.
    EXPECT_EQ(Sound.PlaySfx("missing.wav"), first);
    EXPECT_FALSE(first->IsPlaying());
}

TEST_F(Audio, KeyedEffectsIgnorePerformanceModeAndFreeTheirKeyAtOnce)
{
    Sound.IsPerformanceMode = [] { return true; };
    EXPECT_EQ(Sound.PlaySfx("minzhai.wav"), nullptr);

    const Handle<AudioController> site = Sound.PlaySfx2("site", "jianzaozhong.mp3", 1, 1, true);
    // While the key is taken, the same player comes back and the other clip is not given a new
    // one.
    EXPECT_EQ(site, Sound.PlaySfx2("site", "minzhai.wav"));
    Sound.StopSfx2("site");
    // The key is free at once, though the old player still sounds for a moment and is gone 0.6
    // seconds later.
    EXPECT_NE(site, Sound.PlaySfx2("site", "jianzaozhong.mp3"));
    EXPECT_TRUE(site->IsPlaying());
    RunFor(0.6f);
    EXPECT_FALSE(site);
}

} // namespace
