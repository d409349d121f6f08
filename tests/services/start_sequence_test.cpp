/*
 * Follows the start of the game from the launch to the main menu, with sound data, with a data
 * folder that cannot be written and with damaged content tables. Tests that watch the sequence
 * call LaunchGame and step frames on their own; Launch of the base, which replaces the hook that
 * shows the menu, serves where only the services are needed. The data and content folders have to
 * be prepared before LaunchGame, and RestartEngine separates one start from the next.
 */
#include "app/launch.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "foundation/audio/audio_manager.h"
#include "services/app_save_manager.h"
#include "services/services_fixture.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using Engine::Scene;
using testing::HasSubstr;

class StartSequence : public ServicesFixture {
protected:
    UiDriver Ui{*this};

    /// The class names of the services, in the order of their creation.
    static std::vector<std::string> Services()
    {
        std::vector<std::string> names;
        for (const SceneObject* root : Scene::Current().Roots()) {
            // The name is cut after the last space or dot; the prefix itself holds a space, so the
            // search always finds one.
            if (root->Name.starts_with("(singleton) "))
                names.push_back(root->Name.substr(root->Name.find_last_of(" .") + 1));
        }
        return names;
    }

    // Leaves the engine restarted and the game not launched, so that the next start reads this
    // volume from the same data folder.
    void SaveMusicVolume(float volume)
    {
        Launch();
        AppSaveManager::Instance().SetBgmVolume(volume);
        AppSaveManager::Instance().Save();
        RestartEngine();
    }

    /// Switches to a folder of links to the content, in which one table file holds these bytes, or is missing.
    void DamageTable(const std::string& table, const std::optional<std::string>& bytes)
    {
        const fs::path copy = DataFolder() / ("content_" + table);
        for (const std::string& address : Engine::Assets().Addresses()) {
            fs::create_directories((copy / address).parent_path());
            fs::create_symlink(Engine::Assets().PathOf(address), copy / address);
        }
        Engine::Assets().SetFolder(copy);
        const fs::path file = copy / Engine::AssetRoot / "Data" / (table + ".bytes");
        // Removes just the link, so that the bytes written below make a new file and the real
        // table stays whole.
        ASSERT_TRUE(fs::remove(file));
        if (bytes)
            Engine::Files::Write(file, *bytes);
    }
};

TEST_F(StartSequence, SaysOnceThatAFolderWhereNothingCanBeWrittenKeepsNothingAndGoesOn)
{
    ExpectError("nothing can be written");
    ExpectError("cannot write");
    fs::remove_all(DataFolder());
    // With a file in the folder's place, nothing can be created below it.
    Engine::Files::Write(DataFolder(), "a file where the folder should be");
    const auto isTold = [] {
        return UiDriver::IsShown("MessageBoxPanel") &&
               testing::Value(UiDriver::AllText("MessageBoxPanel"), HasSubstr("都不会被保存"));
    };
    LaunchGame();
    int tellings = 0;
    for (int frame = 0; frame < 400 && !UiDriver::IsShown("MainPanel"); ++frame) {
        Step();
        if (isTold()) {
            // Counts frames with the box on screen. A total of 1 shows both that the tap closes it
            // at once and that it does not return.
            ++tellings;
            EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(DataFolder().string()));
            Ui.TapText("继续");
        }
    }
    Ui.WaitUntilHidden("GameLoadingPanel");
    RunFor(3);
    EXPECT_EQ(tellings, 1);
    EXPECT_FALSE(isTold());
    EXPECT_EQ(Engine::Files::Read(DataFolder()), "a file where the folder should be");
}

TEST_F(StartSequence, MakesTheServicesInOrderAndShowsTheMenuBehindTheLoadingScreen)
{
    const std::vector<std::string> expected = {"TaptapManager",   "CosManager",  "AssetManager",   "AudioManager",
                                               "ConfigManager",   "SaveManager", "AppSaveManager", "AchievementManager",
                                               "GameModeManager", "UIManager",   "UserManager"};
    LaunchGame();
    // The first frame sets the frame rate and makes no service; the expected ones appear in the
    // second.
    Step();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 50);
    EXPECT_THAT(Services(), testing::IsEmpty());

    Step();
    auto made = Services();
    // Other singletons may exist and are left out; a service made twice would stay in the list
    // twice and fail the comparison.
    std::erase_if(made, [&](const std::string& name) { return std::ranges::count(expected, name) == 0; });
    EXPECT_EQ(made, expected);
    EXPECT_TRUE(UiDriver::IsShown("GameLoadingPanel"));
    EXPECT_EQ(Manager::AudioManager::Instance().BgmVolume(), 0.5f);
    EXPECT_EQ(Manager::AudioManager::Instance().SfxVolume(), 0.5f);

    Ui.WaitUntilShown("MainPanel");
    Ui.WaitUntilHidden("GameLoadingPanel");
}

TEST_F(StartSequence, TheMenuPlaysItsMusicAtTheSavedVolume)
{
    SaveMusicVolume(0.25f);
    LaunchGame();
    Ui.WaitUntilShown("MainPanel");
    Ui.WaitUntilHidden("GameLoadingPanel");
    RunFor(2);

    auto sounding = Scene::Current().FindAll<Engine::AudioSource>();
    // Leaves sources whose clip loops and is playing, so one-shot sounds do not count.
    std::erase_if(sounding, [](const auto* source) { return !source->Clip || !source->Loop || !source->IsPlaying(); });
    ASSERT_EQ(sounding.size(), 1U);
    EXPECT_EQ(sounding.front()->Clip->AssetName(), "richang");
    EXPECT_FLOAT_EQ(sounding.front()->Volume(), 0.25f);
}

TEST_F(StartSequence, ADamagedTableIsNamedToThePlayerAndCostsNoProgress)
{
    const std::string levels = Engine::Assets().ReadBytes("Assets/ABAssets/Data/data_tblevels.bytes");
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"data_tbbuild", std::nullopt},
        {"data_tblevels", levels.substr(0, levels.size() / 2)},
        {"data_tbstrengthenskin", std::string(64, '\xEF')},
    };
    SaveMusicVolume(0.25f);

    for (const auto& [table, bytes] : cases) {
        SCOPED_TRACE(table);
        DamageTable(table, bytes);
        ExpectError("The table " + table + " cannot be loaded");
        LaunchGame();
        Ui.WaitUntilShown("MessageBoxPanel");
        RunFor(1);
        EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(table));
        // The start stops before the SaveManager exists, so it cannot open saves with a damaged
        // table.
        EXPECT_THAT(Services(), testing::Not(testing::Contains("SaveManager")));
        Ui.TakePictures("start_failure");

        Ui.TapText("退出");
        EXPECT_TRUE(Engine::Runtime::IsQuitRequested());
        // Tells the scene of the quit as well, which must not cost the profile: the volume of
        // 0.25, unlike the 0.5 of a fresh start, is still there at the end.
        Scene::Current().NotifyQuit();
        RestartEngine();
    }

    Launch();
    EXPECT_EQ(AppSaveManager::Instance().GetBgmVolume(), 0.25f);
}

} // namespace
