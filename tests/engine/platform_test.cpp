/*
 * Checks how sound, input and links behave at the border to the platform. Where the outcome would
 * leave the engine, a recording double is installed in place of the real service and its record is
 * compared. Time is advanced by the fixture, so playback and input frames can be followed step by
 * step.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/platform/browser.h"
#include "engine/platform/input.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::string_literals;

namespace {

using PlatformTest = EngineFixture;

// Keeps the volume of the voices now playing, so a stopped voice disappears from the map and a
// leaked one stays visible. Changing the volume of a voice that is not playing throws, through
// at().
struct RecordingOutput final : AudioOutput {
    std::map<Voice, float> Volumes;
    Voice Last = 0;

    Voice Play(const std::shared_ptr<const AudioClip>&, float volume, float, bool) override
    {
        Volumes[++Last] = volume;
        return Last;
    }
    void SetVolume(Voice voice, float volume) override { Volumes.at(voice) = volume; }
    void Stop(Voice voice) override { Volumes.erase(voice); }
};

/// One second of silence: 256 one-byte samples at 256 Hz.
std::string Wave()
{
    // The s suffix keeps the embedded zero bytes, at the first of which a plain C string would
    // end.
    return "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\1\0\0\0\1\0\0\1\0\x08\0data\0\1\0\0"s + std::string(256, '\x80');
}

TEST_F(PlatformTest, ASourceKeepsRealTimeWithoutADevice)
{
    AudioSource& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.Play();
    // Without a clip, Play starts nothing.
    EXPECT_FALSE(source.IsPlaying());

    Time::SetScale(0);
    source.Clip = std::make_shared<AudioClip>(Wave());
    // At double pitch the one-second clip lasts 0.5 seconds, so it is still playing after 0.4 and
    // over after 0.6, although game time stands still.
    source.Pitch = 2;
    source.Play();
    RunFor(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    // Thirty bytes end in the middle of the format chunk.
    EXPECT_THROW(AudioClip(Wave().substr(0, 30)), DataError);
}

TEST_F(PlatformTest, ALoopEndsWithItsObject)
{
    auto& output = static_cast<RecordingOutput&>(Install<AudioOutput>(std::make_unique<RecordingOutput>()));
    AudioSource& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.Clip = std::make_shared<AudioClip>(Wave());
    source.Loop = true;
    source.Play();
    // Playing again replaces the first voice, which is why voice 2 alone is left below.
    source.Play();
    source.SetVolume(0.5f);
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(output.Volumes, testing::ElementsAre(testing::Pair(2, 0.5f)));

    source.Node().Destroy();
    Step();
    EXPECT_TRUE(output.Volumes.empty());
}

TEST_F(PlatformTest, InputComesInTheNextFrameAndLastsForThatOne)
{
    using enum InputEvent::Kind;
    Input& input = Shared<Input>();
    input.Post({.Type = PointerDown, .Position = {3, 4}});
    input.Post({.Type = Wheel});
    EXPECT_TRUE(input.Events().empty());

    Step();
    ASSERT_EQ(input.Events().size(), 2u);
    // The wheel event was posted without a position and takes that of the pointer.
    EXPECT_EQ(input.Events()[1].Position, Vec2(3, 4));

    Step();
    EXPECT_TRUE(input.Events().empty());
    // Events last one frame, but the pointer stays where it was.
    EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened)
{
    struct RecordingBrowser final : Browser {
        std::vector<std::string> Opened;
        void Open(const std::string& url) override { Opened.push_back(url); }
    };
    auto& browser = static_cast<RecordingBrowser&>(Install<Browser>(std::make_unique<RecordingBrowser>()));
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/a"})
        OpenUrl(url);
    // The empty text, the file address and the text shaped like a command-line option never reach
    // the browser.
    EXPECT_THAT(browser.Opened, testing::ElementsAre("https://example.org/a"));
}

} // namespace
