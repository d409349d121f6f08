#include "app/launch.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/save/sample_runs.h"
#include "playthroughs/newcomer.h"
#include "services/save_manager.h"
#include "services/version.h"
#include "support/game/menu_fixture.h"
#include "support/test_disk.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <map>

namespace {

namespace Files = Engine::Files;

/// How what could not be written reaches the disk once the folder takes writes again.
enum class Then { NextSave, Quit };

class ProfileWrites;

/// One of the places that write the profile, played by pointer.
struct Writer {
    const char* Name;
    /// Leads the player up to the write, with the folder still taking writes.
    std::function<void(ProfileWrites&)> Prepare;
    /// The write, and whatever follows it until the screen has settled: the loading screen gone, a dialog open.
    std::function<void(ProfileWrites&)> Write;
    /// What the profile holds once the write has reached the disk.
    std::function<void(ProfileWrites&)> ExpectKept;
    /// Closes what the write left open beneath the notice, so that another save can be made.
    std::function<void(ProfileWrites&)> Leave = [](ProfileWrites&) {};
};

void PrintTo(const Writer& row, std::ostream* out)
{
    *out << row.Name;
}

/// The whole application, with a data folder whose files can be kept from being written.
class ProfileWrites : public MenuFixture {
public:
    using MenuFixture::FinishLoading;
    using MenuFixture::IsUsable;
    using MenuFixture::Launch;
    using MenuFixture::LaunchAsVeteran;
    using MenuFixture::Mode;
    using MenuFixture::Profile;
    using MenuFixture::Purse;
    using MenuFixture::StoredProfile;
    using MenuFixture::Ui;

    std::filesystem::path File() const { return DataFolder() / "SaveManager_AppSave.config"; }

    /// A folder that holds a file cannot be replaced by the profile, and the game does not take it away.
    void Block(const std::filesystem::path& file)
    {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "x");
        ExpectError("cannot replace");
    }

    void Block() { Block(File()); }

    void Unblock() { std::filesystem::remove_all(File()); }

    /// Leaves on disk the profile of a veteran, as `change` leaves it.
    static void WriteChangedVeteran(const std::function<void(AppSaveData&)>& change)
    {
        WriteVeteran();
        AppSaveData profile = StoredProfile();
        change(profile);
        SaveManager::Instance().AppSaveDataFile(Engine::ToJsonText(profile));
    }

    /// A launch held back once the profile has been read, as a start that is still loading.
    void BeginLaunch()
    {
        RestartEngine(Seed);
        LaunchGame();
        Ui.WaitUntilShown("GameLoadingPanel");
    }

    void StartGame()
    {
        Ui.TapText("开始游戏");
        Ui.Tap("NewGameBoxPanel/Start");
        FinishLoading();
    }

    /// At the welcome of the tutorial town that a first start leads into. The guided task is done, so that it does
    /// not follow the tutorial.
    void AwaitTutorialWelcome()
    {
        WriteChangedVeteran([](AppSaveData& profile) {
            profile.IsTutorialSuccess = false;
            profile.Achievements.reset();
        });
        RestartEngine(Seed);
        LaunchGame();
        Ui.WaitFor([] {
            const GameModeDefault* mode = GameModeDefault::Current();
            return mode && !mode->Info.IsMainUI && UiDriver::IsShown("MessageBoxPanel") &&
                   !UiDriver::IsShown("GameLoadingPanel");
        });
        ASSERT_TRUE(Mode().Save->GetIsTutorial());
    }

    void OpenSettings()
    {
        if (UiDriver::IsShown("MainPanel"))
            Ui.TapText("设置");
        else
            Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting);
    }

    void CloseSettings()
    {
        Ui.Tap(UiDriver::IsShown("SettingOutsiderPanel") ? "SettingOutsiderPanel/Close" : "SettingPanel/Close");
    }

    void ExpectNoticeOnTop(const std::string& failure, std::string_view picture)
    {
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
        Ui.TakePictures(fmt::format("SaveFailed-{}", picture));
        EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
        EXPECT_EQ(SaveFailureText(), failure);
        // The notice keeps every press from the game beneath, which has to wait for the player as well.
        const GameModeDefault* game = GameModeDefault::Current();
        const std::optional<float> played =
            game && !game->Info.IsMainUI ? std::optional(game->GetTime()) : std::nullopt;
        // Long past the time of a toast.
        RunFor(6);
        EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
        if (played)
            EXPECT_EQ(Mode().GetTime(), *played);
        Ui.Tap("SaveFailedPanel/Ok");
        EXPECT_EQ(SaveFailureText(), "");
    }
};

/// With the profile unwritable, each writer's failure is told on top of whatever it shows, and stays until it is
/// closed; what was earned is written with the next save, or at the quit.
class FailedProfileSaves : public ProfileWrites, public testing::WithParamInterface<std::tuple<Writer, Then>> {};

TEST_P(FailedProfileSaves, AreToldOnTopUntilClosedAndWrittenLater)
{
    const auto& [writer, then] = GetParam();
    writer.Prepare(*this);
    Block();
    writer.Write(*this);
    ExpectNoticeOnTop(fmt::format("保存失败：{} 挡住了保存，请把它移走", File().string()), writer.Name);
    EXPECT_TRUE(Profile().IsUnwritten());
    writer.Leave(*this);

    Unblock();
    if (then == Then::NextSave) {
        OpenSettings();
        CloseSettings();
        EXPECT_EQ(SaveFailureText(), "");
        EXPECT_FALSE(Profile().IsUnwritten());
    }
    Engine::Scene::Current().NotifyQuit();
    ASSERT_TRUE(std::filesystem::is_regular_file(File()));
    Launch();
    writer.ExpectKept(*this);
}

/// The tutorial town, its first sheet read, with its settings open.
void OpenTutorialSettings(ProfileWrites& test)
{
    test.AwaitTutorialWelcome();
    test.Ui.TapText("开始游戏");
    Newcomer player{test.Ui};
    do
        test.RunFor(0.3f);
    while (player.AnswerPanel());
    test.OpenSettings();
}

// The town of a tutorial that is skipped stays, to be continued as an ordinary run; the loading screen of the way
// back to the menu would hide a toast.
TEST_F(ProfileWrites, ATutorialTownThatCannotBeKeptWhenTheTutorialIsSkippedIsTold)
{
    OpenTutorialSettings(*this);
    const std::filesystem::path slot = DataFolder() / "SaveManager_Save_0.save";
    Block(slot);
    Ui.TapText("跳过教程");
    Ui.WaitUntilShown("MainPanel");
    ExpectNoticeOnTop(fmt::format("自动保存失败：{} 挡住了保存，请把它移走", slot.string()), "TutorialTown");
    EXPECT_TRUE(StoredProfile().IsTutorialSuccess);
}

// A tutorial town continued from the menu saves as its sheet comes up, which is while the loading screen still lies
// over everything: a toast would be gone with it.
TEST_F(ProfileWrites, ATutorialTownThatCannotBeSavedWhileItLoadsIsToldOnceLoaded)
{
    OpenTutorialSettings(*this);
    Ui.TapText("返回主菜单");
    Ui.TapText("确认");
    FinishLoading();
    ASSERT_TRUE(SaveManager::Instance().Saves[0]);
    const Engine::Files::FolderSyncs failing(true);
    ExpectError("cannot be synced");
    Ui.TapText("开始游戏");
    Ui.TapText("开始游戏");
    ExpectNoticeOnTop(fmt::format("自动保存失败：{} 无法写入：Input/output error",
                                  (DataFolder() / "SaveManager_Save_0.save").string()),
                      "TutorialTownLoading");
}

/// Lets no file grow beyond a few bytes while it lives, as a full disk would.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tight{8, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t _handler;
    rlimit _limit{};
};

// The id that a first start draws, and the time played at a quit, are saves of the settings like any other: on a full
// disk each is a failed save, and the id is not drawn anew before the next save writes it.
TEST_F(ProfileWrites, SettingsThatAFullDiskKeepsOutAreFailedSavesAndTheIdIsWrittenWithTheNext)
{
    WriteVeteran();
    const std::filesystem::path preferences = DataFolder() / Engine::Preferences::FileName;
    ASSERT_FALSE(Files::Exists(preferences));
    {
        const FullDisk full;
        ExpectError("[LocalStoreAccount][TheAccount] 本机账号保存失败");
        Launch();
    }
    EXPECT_FALSE(Files::Exists(preferences));
    const std::string id = Engine::Preferences::GetText("LocalAccountId");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));

    // A pause saves the time played, and the id goes with it.
    Engine::WallClock::Set(Engine::WallClock::UtcMilliseconds() + 60 * 1000);
    Engine::Scene::Current().NotifyPause(true);
    Engine::Scene::Current().NotifyPause(false);
    EXPECT_EQ(Engine::DataNode::ParseJson(Files::Read(preferences))["LocalAccountId"].AsText(), id);

    {
        const FullDisk full;
        ExpectError("[UserManager][SavePlayTime] 游戏时长保存失败");
        Engine::WallClock::Set(Engine::WallClock::UtcMilliseconds() + 60 * 1000);
        Engine::Scene::Current().NotifyQuit();
    }
    Launch();
    EXPECT_EQ(Engine::Preferences::GetText("LocalAccountId"), id);
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
}

/// A run of the first group, saved in slot 1, at its settlement. Five waves in by default, where the doubled claim pays
/// 5 × 2 of each; a run that has fought none is one that can be continued.
void Settle(ProfileWrites& test, int waves = 5)
{
    test.Mode().Save->SetLevelIndex(waves);
    SaveManager::Instance().SaveDataFile(1, test.Mode().GetSaveData(), "run");
    test.Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting);
    test.Ui.TapText("放弃本局并结算");
    test.Ui.TapText("确认结算");
    test.RunFor(1);
}

void GiveCurrency(ProfileWrites& test)
{
    test.LaunchAsVeteran();
    test.Profile().AddResource("GongXun", 1000);
    test.Profile().AddResource("RongYu", 1000);
    ASSERT_TRUE(test.Profile().TrySave());
}

const std::string Research = "TechOutsiderItem[援军]/研究";

/// Every place that writes the profile, as the player reaches it.
std::vector<Writer> ProfileWriters()
{
    return {
        Writer{"Settlement",
               [](ProfileWrites& test) {
                   test.LaunchAsVeteran();
                   test.StartGame();
                   Settle(test);
               },
               [](ProfileWrites& test) {
                   test.Ui.TapText("领取双倍奖励");
                   test.Ui.WaitUntilShown("MainPanel");
               },
               [](ProfileWrites& test) {
                   EXPECT_EQ(test.Purse(), std::pair(15, 20));
                   EXPECT_EQ(test.Profile().GetBestRongYuLevel().GetOr("D1"), 5);
                   EXPECT_FALSE(SaveManager::Instance().Saves[1]) << "a run settled on disk is gone";
               }},
        Writer{"DailyGift", [](ProfileWrites& test) { test.LaunchAsVeteran(); },
               [](ProfileWrites& test) {
                   test.Ui.Tap("DailyGift/Claim");
                   EXPECT_TRUE(UiDriver::IsShown("MessageBoxPanel")) << "the confirmation lies beneath";
               },
               [](ProfileWrites& test) {
                   EXPECT_EQ(test.Purse(), std::pair(10, 12));
                   EXPECT_EQ(test.Profile().GetMeiRiLiBaoValue().ClaimsLeft, AppSaveManager::GiftsPerDay - 1);
               },
               [](ProfileWrites& test) { test.Ui.TapText("确认"); }},
        Writer{"Research",
               [](ProfileWrites& test) {
                   GiveCurrency(test);
                   test.Ui.TapText("研究");
               },
               [](ProfileWrites& test) { test.Ui.Tap(Research); },
               [](ProfileWrites& test) { EXPECT_TRUE(Tools::Has(test.Profile().GetTechOutsiders(), "援军")); },
               [](ProfileWrites& test) { test.Ui.Tap("TechsOutsiderPanel/close"); }},
        Writer{"ResearchReset",
               [](ProfileWrites& test) {
                   GiveCurrency(test);
                   test.Ui.TapText("研究");
                   test.Ui.Tap(Research);
               },
               [](ProfileWrites& test) {
                   test.Ui.Tap("TechsOutsiderPanel/Reset");
                   test.Ui.Tap("MessageBoxPanel/Line1/Button");
               },
               [](ProfileWrites& test) {
                   EXPECT_FALSE(Tools::Has(test.Profile().GetTechOutsiders(), "援军"));
                   EXPECT_EQ(test.Purse(), std::pair(1005, 1010));
               },
               [](ProfileWrites& test) { test.Ui.Tap("TechsOutsiderPanel/close"); }},
        Writer{"Skin",
               [](ProfileWrites& test) {
                   GiveCurrency(test);
                   test.Ui.TapText("皮肤");
               },
               [](ProfileWrites& test) { test.Ui.Tap("StrengthenSkinItem/Buy"); },
               [](ProfileWrites& test) { EXPECT_FALSE(test.Profile().GetStrengthenSkins().empty()); },
               [](ProfileWrites& test) { test.Ui.Tap("StrengthenSkinPanel/Close"); }},
        Writer{"AchievementReward",
               [](ProfileWrites& test) {
                   test.LaunchAsVeteran();
                   test.Ui.TapText("成就");
               },
               [](ProfileWrites& test) { test.Ui.Tap("AchievementPanel/Reward"); },
               [](ProfileWrites& test) {
                   EXPECT_TRUE(Tools::Has(test.Profile().GetAchievementReceives(), "01_初出茅庐"));
                   EXPECT_EQ(test.Purse(), std::pair(15, 15));
               },
               [](ProfileWrites& test) { test.Ui.Tap("AchievementPanel/Close"); }},
        // Earned by the menu's town while the start is loading.
        Writer{"AchievementEarned",
               [](ProfileWrites& test) {
                   ProfileWrites::WriteChangedVeteran([](AppSaveData& profile) { profile.Achievements.reset(); });
                   test.BeginLaunch();
               },
               [](ProfileWrites& test) { test.FinishLoading(); },
               [](ProfileWrites& test) { EXPECT_TRUE(Tools::Has(test.Profile().GetAchievements(), "01_初出茅庐")); }},
        Writer{"UpdateNotice",
               [](ProfileWrites& test) {
                   ProfileWrites::WriteChangedVeteran([](AppSaveData& profile) { profile.UpdateVersion = "0.9"; });
                   test.BeginLaunch();
               },
               [](ProfileWrites& test) {
                   test.FinishLoading();
                   EXPECT_TRUE(UiDriver::IsShown("AppUpdateBoxPanel")) << "the notes lie beneath";
               },
               [](ProfileWrites& test) {
                   EXPECT_EQ(test.Profile().Data.UpdateVersion, std::string(AppVersion()));
                   EXPECT_FALSE(UiDriver::IsShown("AppUpdateBoxPanel"));
               },
               [](ProfileWrites& test) { test.Ui.TapText("我知道了"); }},
        Writer{"TutorialLeftFromItsWelcome", [](ProfileWrites& test) { test.AwaitTutorialWelcome(); },
               [](ProfileWrites& test) {
                   test.Ui.TapText("跳过教程");
                   test.Ui.TapText("跳过教程");
                   test.Ui.WaitUntilShown("MainPanel");
               },
               [](ProfileWrites& test) { EXPECT_TRUE(test.Profile().GetIsTutorialSuccess()); }},
        Writer{"TutorialSkippedFromItsSettings", OpenTutorialSettings,
               [](ProfileWrites& test) {
                   test.Ui.TapText("跳过教程");
                   test.Ui.WaitUntilShown("MainPanel");
               },
               [](ProfileWrites& test) { EXPECT_TRUE(test.Profile().GetIsTutorialSuccess()); }},
        Writer{"Volume",
               [](ProfileWrites& test) {
                   test.LaunchAsVeteran();
                   test.Ui.TapText("设置");
                   test.Ui.Drag("Music/Slider", "Music/Icon");
               },
               [](ProfileWrites& test) { test.Ui.Tap("SettingOutsiderPanel/Close"); },
               [](ProfileWrites& test) { EXPECT_EQ(test.Profile().GetBgmVolume(), 0); }},
        Writer{"WorkerPriorities",
               [](ProfileWrites& test) {
                   test.LaunchAsVeteran();
                   test.StartGame();
                   test.Ui.Tap("GameModeDefaultPanel/FenPei");
                   test.Ui.TapText("切换");
               },
               [](ProfileWrites& test) { test.Ui.TapText("全局保存"); },
               [](ProfileWrites& test) { EXPECT_FALSE(test.Profile().GetBuildAllocInts().empty()); }}};
}

INSTANTIATE_TEST_SUITE_P(, FailedProfileSaves,
                         testing::Combine(testing::ValuesIn(ProfileWriters()),
                                          testing::Values(Then::NextSave, Then::Quit)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).Name) +
                                    (std::get<1>(row.param) == Then::NextSave ? "_ThenTheNextSave" : "_ThenTheQuit");
                         });

/// Every file below the folder, with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> stored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        stored[entry.path().lexically_relative(folder).string()] =
            entry.is_regular_file() ? Files::Read(entry.path()) : "";
    return stored;
}

class MovedFolderSaves : public ProfileWrites, public testing::WithParamInterface<Writer> {};

// The data folder moved away, and one made at its path with copies of the profile and the settings, as a sync client
// may leave it: each writer's save is told on top as one that the moved folder refused, and neither it nor the quit
// writes a byte there, or into the folder where it went.
TEST_P(MovedFolderSaves, AreToldOnTopAndWriteNothingAnywhere)
{
    namespace fs = std::filesystem;
    const Writer& writer = GetParam();
    writer.Prepare(*this);
    const fs::path moved = fs::path(DataFolder()) += ".old";
    fs::rename(DataFolder(), moved);
    fs::create_directory(DataFolder());
    for (const char* file : {"SaveManager_AppSave.config", Engine::Preferences::FileName})
        if (fs::exists(moved / file))
            fs::copy_file(moved / file, DataFolder() / file);
    const auto found = FilesIn(DataFolder());
    const auto away = FilesIn(moved);
    ExpectError("was moved or replaced");

    writer.Write(*this);
    ExpectNoticeOnTop(
        fmt::format("保存失败：存档文件夹 {} 已被移动或替换，本次没有写入。请重新启动游戏", DataFolder().string()),
        fmt::format("FolderMoved-{}", writer.Name));
    writer.Leave(*this);
    Engine::Scene::Current().NotifyQuit();
    EXPECT_EQ(FilesIn(DataFolder()), found) << "the folder found at the path";
    EXPECT_EQ(FilesIn(moved), away) << "the folder moved away";
}

INSTANTIATE_TEST_SUITE_P(, MovedFolderSaves, testing::ValuesIn(ProfileWriters()),
                         [](const auto& row) { return std::string(row.param.Name); });

/// When the rewards of a settled run reach the disk, against what the player did meanwhile.
enum class TakenUp { AndPlayed, AndLeft };

class SettledRuns : public ProfileWrites, public testing::WithParamInterface<TakenUp> {};

// The settled run is offered no more, though it stays on disk until its rewards do. What the player saves from then on
// is theirs, in its slot too, and stays when the settled run goes.
TEST_P(SettledRuns, BeforeTheirRewardsAreOnDiskAreOfferedNoMoreAndKeepTheSavesMadeSince)
{
    LaunchAsVeteran();
    StartGame();
    Settle(*this, 0);
    Block();
    Ui.TapText("领取双倍奖励");
    Ui.WaitUntilShown("MainPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);
    Ui.Tap("SaveFailedPanel/Ok");
    const SaveManager& slots = SaveManager::Instance();
    ASSERT_FALSE(slots.Saves[1]) << "the run is settled";
    ASSERT_TRUE(std::filesystem::is_regular_file(DataFolder() / "SaveManager_Save_1.save")) << "until it is paid";

    StartGame();
    OpenSettings();
    std::map<int, std::string> since;
    for (const int slot : {1, 2}) {
        Ui.Tap("SettingPanel/Save");
        Ui.Tap(fmt::format("SaveSetPanel/Slot{}", slot));
        Ui.Tap("SaveSetPanel/Save");
        ASSERT_EQ(ToastText(), "保存成功");
        since[slot] = slots.ReadDataFile(slot);
    }

    Unblock();
    if (GetParam() == TakenUp::AndPlayed) {
        CloseSettings();
    } else {
        // The settings, closed on the way, write the profile.
        Ui.TapText("返回主菜单");
        Ui.TapText("确认");
        FinishLoading();
    }
    EXPECT_FALSE(Profile().IsUnwritten());
    Launch();
    for (const auto& [slot, run] : since)
        EXPECT_TRUE(SaveManager::Instance().ReadDataFile(slot) == run) << "saved since the settlement";
}

INSTANTIATE_TEST_SUITE_P(, SettledRuns, testing::Values(TakenUp::AndPlayed, TakenUp::AndLeft),
                         [](const auto& row) { return row.param == TakenUp::AndPlayed ? "AndPlayed" : "AndLeft"; });

/// What becomes of the disk beneath the game just before a save.
enum class Fault { Full, ReadOnly };

/// A save made by pointer on such a disk: what leads up to it, the press, and which file it is told of.
struct DiskWriter {
    const char* Name;
    std::function<void(ProfileWrites&)> Prepare;
    std::function<void(ProfileWrites&)> Write;
    const char* File;
    /// Told in a toast over the screen that saves, or else in the notice on top of everything.
    bool IsToast;
};

void PrintTo(const DiskWriter& row, std::ostream* out)
{
    *out << row.Name;
}

/// Made before the fixture, so that its data folder lies on the disk from the start.
struct OnTestDisk {
    TestDisk Disk;
};

/// The game on a small disk of its own, which is filled or made read only beneath it.
class OnADisk : private OnTestDisk, public ProfileWrites {
protected:
    using OnTestDisk::Disk;

    void Spoil(Fault fault)
    {
        if (fault == Fault::Full)
            Disk.Fill();
        else
            Disk.SetReadOnly(DataFolder());
        ExpectError(fault == Fault::Full ? "No space left on device" : "Read-only file system");
    }

    /// Every file of the data folder, with its bytes.
    std::map<std::string, std::string> Stored() const
    {
        std::map<std::string, std::string> stored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
            stored[entry.path().filename().string()] = entry.is_regular_file() ? Engine::Files::Read(entry.path()) : "";
        return stored;
    }
};

class FailedDiskSaves : public OnADisk, public testing::WithParamInterface<std::tuple<DiskWriter, Fault>> {};

// The player learns why, and what to do about it; nothing on the disk was changed, not even half way.
TEST_P(FailedDiskSaves, NameTheirCauseOnTopAndChangeNothing)
{
    if (!Disk.Refusal().empty())
        GTEST_SKIP() << Disk.Refusal();
    const auto& [writer, fault] = GetParam();
    writer.Prepare(*this);
    const std::map<std::string, std::string> stored = Stored();
    Spoil(fault);

    writer.Write(*this);
    const std::string file = (DataFolder() / writer.File).string();
    const std::string told =
        fault == Fault::Full
            ? fmt::format("保存失败：磁盘已满，{} 无法写入。请腾出磁盘空间后再试", file)
            : fmt::format("保存失败：磁盘是只读的，{} 无法写入。请检查存档所在的磁盘是否被设为只读", file);
    const std::string picture = fmt::format("{}-{}", writer.Name, fault == Fault::Full ? "Full" : "ReadOnly");
    if (writer.IsToast) {
        // Grown to its full size.
        RunFor(0.5f);
        Ui.TakePictures(fmt::format("SaveFailed-{}", picture));
        EXPECT_EQ(TopPanel(), "TipsPanel(Clone)") << UiDriver::AllText();
        EXPECT_EQ(ToastText(), told);
    } else {
        ExpectNoticeOnTop(told, picture);
    }
    Disk.Empty();
    Disk.SetWritable();
    EXPECT_EQ(Stored(), stored);
}

INSTANTIATE_TEST_SUITE_P(, FailedDiskSaves,
                         testing::Combine(testing::Values(DiskWriter{"Slot",
                                                                     [](ProfileWrites& test) {
                                                                         test.LaunchAsVeteran();
                                                                         test.StartGame();
                                                                         SaveManager::Instance().SaveDataFile(
                                                                             1, test.Mode().GetSaveData(), "旧存档");
                                                                         test.OpenSettings();
                                                                         test.Ui.Tap("SettingPanel/Save");
                                                                         test.Ui.Tap("SaveSetPanel/Slot1");
                                                                     },
                                                                     [](ProfileWrites& test) {
                                                                         test.Ui.Tap("SaveSetPanel/Save");
                                                                     },
                                                                     "SaveManager_Save_1.save", true},
                                                          DiskWriter{"Settings",
                                                                     [](ProfileWrites& test) {
                                                                         test.LaunchAsVeteran();
                                                                         test.Ui.TapText("设置");
                                                                         test.Ui.Drag("Music/Slider", "Music/Icon");
                                                                     },
                                                                     [](ProfileWrites& test) { test.CloseSettings(); },
                                                                     "SaveManager_AppSave.config", false}),
                                          testing::Values(Fault::Full, Fault::ReadOnly)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).Name) +
                                    (std::get<1>(row.param) == Fault::Full ? "_OnAFullDisk" : "_OnAReadOnlyDisk");
                         });

class FailedDiskStarts : public OnADisk, public testing::WithParamInterface<Fault> {};

// A start that can write nothing in the folder says so, and why, before the player plays. The slot list that it then
// mends, which the settings file keeps, is a failed save told on top with its cause; nothing on the disk changes.
TEST_P(FailedDiskStarts, NameTheCauseOfWhatTheyCannotWrite)
{
    if (!Disk.Refusal().empty())
        GTEST_SKIP() << Disk.Refusal();
    const bool isFull = GetParam() == Fault::Full;
    LaunchAsVeteran();
    SaveManager::Instance().SaveDataFile(2, Game::Save::SampleRuns::Backdrop(), "旧存档");
    StopEngine();
    std::filesystem::remove(DataFolder() / "SaveManager_Save_2.save");
    const std::map<std::string, std::string> stored = Stored();
    Spoil(GetParam());

    RestartEngine(Seed);
    LaunchGame();
    const auto told = [&](std::string_view failure, const std::filesystem::path& file) {
        return isFull ? fmt::format("{}：磁盘已满，{} 无法写入。请腾出磁盘空间后再试", failure, file.string())
                      : fmt::format("{}：磁盘是只读的，{} 无法写入。请检查存档所在的磁盘是否被设为只读", failure,
                                    file.string());
    };
    // A full disk still takes the empty file of the trial.
    if (!isFull) {
        Ui.WaitUntilShown("MessageBoxPanel");
        Ui.TakePictures("StartOnAReadOnlyDisk");
        EXPECT_EQ(TopPanel(), "MessageBoxPanel(Clone)");
        EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"),
                    testing::HasSubstr(told("存档文件夹无法写入", DataFolder()) +
                                       "\n本次游戏的进度、存档和设置都不会被保存。"));
        Ui.TapText("继续");
    }
    FinishLoading();
    ExpectNoticeOnTop(told("存档列表保存失败", DataFolder() / Engine::Preferences::FileName),
                      isFull ? "StartOnAFullDisk" : "StartOnAReadOnlyDisk");
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), testing::HasSubstr("存档2的存档文件已丢失"));
    Disk.Empty();
    Disk.SetWritable();
    EXPECT_EQ(Stored(), stored);
}

INSTANTIATE_TEST_SUITE_P(, FailedDiskStarts, testing::Values(Fault::Full, Fault::ReadOnly),
                         [](const auto& row) { return row.param == Fault::Full ? "Full" : "ReadOnly"; });

std::filesystem::path SlotFile(const ProfileWrites& test, int slot)
{
    return test.DataFolder() / fmt::format("SaveManager_Save_{}.save", slot);
}

/// A veteran continues from 继续游戏 a run of the first group three waves in, which lies in the automatic save and in
/// slot 1, and settles it from its settings, worth 3 功勋 and 3 荣誉.
void SettleARunOfThreeWaves(ProfileWrites& test)
{
    test.LaunchAsVeteran();
    test.StartGame();
    test.Mode().Save->SetLevelIndex(3);
    // The clock as three waves leave it.
    test.Mode().Save->SetTime(static_cast<float>(test.Mode().GetProcedure<DBattleStageProcedure>().GetLevelTime(2)));
    const std::string run = test.Mode().GetSaveData();
    SaveManager::Instance().SaveDataFile(0, run, "auto");
    SaveManager::Instance().SaveDataFile(1, run, "run");
    test.OpenSettings();
    test.Ui.TapText("返回主菜单");
    test.Ui.TapText("确认");
    test.FinishLoading();
    test.Ui.TapText("继续游戏");
    test.Ui.Tap("SaveReadPanel/Slot1");
    test.Ui.Tap("SaveReadPanel/Load");
    test.FinishLoading();
    ASSERT_EQ(test.Mode().Save->GetLevelIndex(), 3);
    test.OpenSettings();
    test.Ui.TapText("放弃本局并结算");
    test.Ui.TapText("确认结算");
    test.RunFor(1);
}

void ExpectNoRunOffered(ProfileWrites& test)
{
    test.Ui.TapText("继续游戏");
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
        EXPECT_THAT(UiDriver::Text(fmt::format("SaveReadPanel/Slot{}", slot)), testing::HasSubstr("空存档"));
        test.Ui.Tap(fmt::format("SaveReadPanel/Slot{}", slot));
        EXPECT_FALSE(test.IsUsable("SaveReadPanel/Load")) << slot;
    }
    test.Ui.Tap("SaveReadPanel/Close");
}

const std::pair<int, int> PaidOnce{5 + 3, 10 + 3};

std::pair<int, int> StoredPurse()
{
    const AppSaveData profile = ProfileWrites::StoredProfile();
    return {profile.Resource->GetOr("GongXun"), profile.Resource->GetOr("RongYu")};
}

TEST_F(ProfileWrites, ARunSettledOnAFullDiskIsOfferedNoMoreAndPaidOnceWhenTheSpaceIsBack)
{
    SettleARunOfThreeWaves(*this);
    {
        const FullDisk full;
        ExpectError("局外存档保存失败");
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
        EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
        Ui.Tap("SaveFailedPanel/Ok");
        EXPECT_EQ(Purse(), PaidOnce);
        ExpectNoRunOffered(*this);
    }
    EXPECT_EQ(StoredPurse(), std::pair(5, 10));
    ASSERT_TRUE(std::filesystem::is_regular_file(SlotFile(*this, 1))) << "the run stays until it is paid";

    OpenSettings();
    CloseSettings();
    EXPECT_FALSE(Profile().IsUnwritten());
    EXPECT_EQ(StoredPurse(), PaidOnce);
    for (const int slot : {0, 1})
        EXPECT_FALSE(std::filesystem::exists(SlotFile(*this, slot))) << "paid, the run goes";
    Launch();
    EXPECT_EQ(Purse(), PaidOnce);
    ExpectNoRunOffered(*this);
}

// The space back, a new run's save takes the slot of a run settled while the disk was full: the rewards go first.
TEST_F(ProfileWrites, ASettledRunsSlotIsTakenOnceItsRewardsAreOnDisk)
{
    SettleARunOfThreeWaves(*this);
    {
        const FullDisk full;
        ExpectError("局外存档保存失败");
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
        Ui.Tap("SaveFailedPanel/Ok");
    }
    StartGame();
    SaveManager::Instance().SaveDataFile(0, Mode().GetSaveData(), "another");
    EXPECT_EQ(StoredPurse(), PaidOnce) << "a kill now would leave neither the run nor its rewards";

    Launch();
    EXPECT_EQ(Purse(), PaidOnce);
    EXPECT_FALSE(SaveManager::Instance().Saves[1]);
    const auto listed = SaveManager::GetOrInitSaveInfos()[0];
    EXPECT_TRUE(listed && listed->Title == "another");
}

/// Where a kill falls once the rewards of a settled run are on disk.
enum class KilledBefore { TheList, TheFiles };

class KilledSettlements : public ProfileWrites, public testing::WithParamInterface<KilledBefore> {};

// Its removal writes the list first and then removes the files. The game is left without its quit, as by a kill.
TEST_P(KilledSettlements, AfterTheRewardsAreWrittenNeitherOfferTheRunAgainNorPayItTwice)
{
    SettleARunOfThreeWaves(*this);
    std::map<std::filesystem::path, std::string> files;
    for (const int slot : {0, 1})
        files[SlotFile(*this, slot)] = Engine::Files::Read(SlotFile(*this, slot));
    if (GetParam() == KilledBefore::TheList) {
        const Engine::Files::FolderSyncs failing(DataFolder() / Engine::Preferences::FileName);
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        ASSERT_TRUE(WasLogged("cannot be synced"));
        ASSERT_TRUE(SaveManager::GetOrInitSaveInfos()[1]) << "the list still names the run";
    } else {
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        ASSERT_FALSE(SaveManager::GetOrInitSaveInfos()[1]);
        // Put back as the list's write left them.
        for (const auto& [file, bytes] : files)
            std::ofstream(file, std::ios::binary) << bytes;
    }
    Ui.WaitUntilHidden("GameLoadingPanel", 30);
    ASSERT_EQ(StoredPurse(), PaidOnce);

    Launch();
    EXPECT_EQ(Purse(), PaidOnce);
    EXPECT_EQ(TopPanel(), "MainPanel(Clone)") << "nothing to tell: " << UiDriver::AllText();
    ExpectNoRunOffered(*this);
    for (const auto& [file, bytes] : files)
        EXPECT_FALSE(std::filesystem::exists(file)) << "removed at the start";
}

INSTANTIATE_TEST_SUITE_P(, KilledSettlements, testing::Values(KilledBefore::TheList, KilledBefore::TheFiles),
                         [](const auto& row) {
                             return row.param == KilledBefore::TheList ? "BeforeTheList" : "BeforeTheFiles";
                         });

/// How a game whose rewards never reached the disk comes to its end.
enum class LeftBy {
    /// Killed on a full disk.
    AKill,
    /// Quit after a game of another run, whose saves wrote the list while the profile could not be written.
    AQuitAfterAnotherGame
};

class UnpaidSettlements : public ProfileWrites, public testing::WithParamInterface<LeftBy> {};

// Nothing was paid, so the run is the player's again at the next start, with its title, and is paid once.
TEST_P(UnpaidSettlements, LeaveTheRunToBeSettledOnceAtTheNextStart)
{
    SettleARunOfThreeWaves(*this);
    const std::string run = Engine::Files::Read(SlotFile(*this, 1));
    if (GetParam() == LeftBy::AKill) {
        const FullDisk full;
        ExpectError("局外存档保存失败");
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
        Ui.Tap("SaveFailedPanel/Ok");
    } else {
        const std::string profile = Engine::Files::Read(File());
        Block();
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
        Ui.Tap("SaveFailedPanel/Ok");
        // Its automatic save takes the settled run's first slot, and writes the list; the profile is tried first.
        ExpectError("局外存档仍无法保存");
        StartGame();
        SaveManager::Instance().SaveDataFile(0, Mode().GetSaveData(), "another");
        Engine::Scene::Current().NotifyQuit();
        // The profile as the game found it, the obstacle gone.
        Unblock();
        Engine::Files::Write(File(), profile);
    }
    EXPECT_EQ(StoredPurse(), std::pair(5, 10));
    const auto listed = SaveManager::GetOrInitSaveInfos()[1];
    ASSERT_TRUE(listed && listed->Title == "run") << "the list on disk still names the run";

    Launch();
    EXPECT_EQ(Purse(), std::pair(5, 10));
    EXPECT_EQ(TopPanel(), "MainPanel(Clone)") << "nothing to tell: " << UiDriver::AllText();
    ASSERT_EQ(SaveManager::Instance().ReadDataFile(1), run);
    Ui.TapText("继续游戏");
    Ui.Tap("SaveReadPanel/Slot1");
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    OpenSettings();
    Ui.TapText("放弃本局并结算");
    Ui.TapText("确认结算");
    RunFor(1);
    Ui.TapText("领取奖励");
    Ui.WaitUntilShown("MainPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);
    EXPECT_EQ(StoredPurse(), PaidOnce);
    EXPECT_FALSE(std::filesystem::exists(SlotFile(*this, 1)));

    Launch();
    EXPECT_EQ(Purse(), PaidOnce);
    EXPECT_FALSE(SaveManager::Instance().Saves[1]);
}

INSTANTIATE_TEST_SUITE_P(, UnpaidSettlements, testing::Values(LeftBy::AKill, LeftBy::AQuitAfterAnotherGame),
                         [](const auto& row) {
                             return row.param == LeftBy::AKill ? "ByAKill" : "ByAQuitAfterAnotherGame";
                         });

} // namespace
