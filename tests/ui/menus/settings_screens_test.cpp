/*
 * Plays the settings, save and load screens through taps on a running game, and checks volumes,
 * slots, autosaves and what the player is told when a write fails. `BeginRun` has to come before
 * `OpenSettings`, whose button belongs to the panel of a run. The failure tests share a plan: save
 * a good run, spoil the data folder, save again, then look at slots and files for damage. Slot 0
 * takes the autosave, the other slots the player's own saves. Errors the game will log are
 * announced with `ExpectError` before the step that causes them.
 */
#include "engine/storage/files.h"
#include "foundation/audio/audio_manager.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/menus/moved_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include <gmock/gmock.h>

using testing::StartsWith;

namespace {

class SettingsScreens : public MenuFixture {
protected:
    // Loading goes on after the tap, so `FinishLoading` has to pass before `Mode()` stands for the
    // run and not for the menu.
    void BeginRun()
    {
        LaunchAsVeteran();
        Ui.TapText("开始游戏");
        Ui.Tap("NewGameBoxPanel/Start");
        FinishLoading();
    }

    void OpenSettings() { Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting); }
};

// Dragging the music slider to its icon puts it at its low end, 0. The playing volume is checked
// before the panel closes and the stored one after; the effects volume, left alone, stays at 0.5.
TEST_F(SettingsScreens, VolumesActAtOnceAndAreKeptOnClosing)
{
    LaunchAsVeteran();
    Ui.TapText("设置");
    EXPECT_FALSE(IsUsable("Upload"));
    EXPECT_FALSE(IsUsable("Restore"));
    Ui.Drag("Music/Slider", "Music/Icon");
    EXPECT_EQ(Manager::AudioManager::Instance().BgmVolume(), 0);
    Ui.Tap("SettingOutsiderPanel/Close");
    EXPECT_EQ(StoredProfile().BgmVolume, 0);
    EXPECT_EQ(StoredProfile().SfxVolume, 0.5f);
}

TEST_F(SettingsScreens, ARunIsSavedLeftAndContinued)
{
    BeginRun();
    const std::string run = Mode().Save->GetId();
    OpenSettings();
    // Read with the settings open and compared again after the save: equal times show that the run
    // stood still meanwhile.
    const float time = Mode().GetTime();
    Ui.Tap("SettingPanel/Switch");
    EXPECT_EQ(UiDriver::Text("SettingPanel/Explanation"), "已开启。关闭动画和音效等。");
    Ui.TakePictures("SettingPanel");

    Ui.Tap("SettingPanel/Load");
    // Slot 2 is still empty here, so there is nothing to load and the button stays off.
    Ui.Tap("SaveReadPanel/Slot2");
    EXPECT_FALSE(IsUsable("SaveReadPanel/Load"));
    Ui.Tap("SaveReadPanel/Close");
    Ui.Tap("SettingPanel/Save");
    Ui.Tap("SaveSetPanel/Slot2");
    Ui.TakePictures("SaveSetPanel");
    Ui.Tap("SaveSetPanel/Save");
    EXPECT_EQ(ToastText(), "保存成功");
    EXPECT_EQ(Mode().GetTime(), time);
    // This fills slot 0, so two saves of the same run exist when the menu offers to continue.
    Mode().AutoSaveData();

    Ui.TapText("返回主菜单");
    Ui.TapText("确认");
    FinishLoading();
    EXPECT_TRUE(Mode().Info.IsMainUI);
    EXPECT_EQ(StoredProfile().XnToggle, true);

    Ui.TapText("继续游戏");
    EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot2"), StartsWith("<size=24>存档2：</size>"));
    RunFor(0.2f);
    Ui.TakePictures("SaveReadPanel");
    // No slot is tapped first. Both saves carry the same id, so that check holds for either, and
    // the later time shows that the loaded run goes on.
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), run);
    EXPECT_GT(Mode().GetTime(), time);
}

// Covers two ways to fail. The empty text in slot 0 is refused before the loading screen appears,
// while the `{}` in slot 1 is valid JSON without a run, which is found during loading and leads
// back to the menu.
TEST_F(SettingsScreens, ASlotThatCannotBeLoadedLeavesThePlayerAtTheMenu)
{
    LaunchAsVeteran();
    SaveManager::Instance().SaveDataFile(0, "", "空");
    SaveManager::Instance().SaveDataFile(1, "{}", "损坏");
    Ui.TapText("继续游戏");
    Ui.Tap("SaveReadPanel/Load");
    EXPECT_EQ(ToastText(), "读取存档失败");
    EXPECT_FALSE(UiDriver::IsShown("GameLoadingPanel"));

    ExpectError("the save holds no run");
    Ui.Tap("SaveReadPanel/Slot1");
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    EXPECT_TRUE(UiDriver::IsShown("MainPanel"));
    EXPECT_TRUE(Mode().Info.IsMainUI);
    EXPECT_EQ(ToastText(), "存档已损坏，无法读取");
}

TEST_F(SettingsScreens, WritesThatFailAreToldAndCostNoSave)
{
    BeginRun();
    // A saved run in slot 1, whose own file is not blocked, gives the settlement something to take
    // off the list.
    SaveManager::Instance().SaveDataFile(1, Mode().GetSaveData(), "run");
    // A folder with something in it cannot be replaced by a file.
    for (const char* blocked : {"SaveManager_Save_0.save", "SaveManager_AppSave.config"}) {
        std::filesystem::remove(DataFolder() / blocked);
        std::filesystem::create_directories(DataFolder() / blocked / "x");
    }
    ExpectError("cannot replace");

    // The player learns what to move away.
    const auto inTheWay = [&](const char* failure, const char* file) {
        return fmt::format("{}：{} 挡住了保存，请把它移走", failure, (DataFolder() / file).string());
    };
    Mode().AutoSaveData();
    EXPECT_EQ(ToastText(), inTheWay("自动保存失败", "SaveManager_Save_0.save"));

    // Switching the state by hand reaches the settlement without playing the run out.
    Mode().GetProcedure<DBattleStageProcedure>().SwitchToState(DBattleStageProcedure::Procedure::游戏结算);
    Ui.WaitUntilShown("MessageBoxPanel");
    RunFor(1);
    Ui.TapText("领取双倍奖励");
    // Both must hold at once: the game has gone on to the menu in spite of the failure, and the
    // text names the profile's file, not the autosave told earlier.
    Ui.WaitFor([&] {
        return UiDriver::IsShown("MainPanel") &&
               SaveFailureText() == inTheWay("保存失败", "SaveManager_AppSave.config");
    });
    // Settled, it is offered no more.
    EXPECT_FALSE(SaveManager::Instance().Saves[1]);
    // The two lists differ on purpose: the one in use has dropped the run, while the one fetched
    // here still names it and its file remains.
    EXPECT_TRUE(SaveManager::GetOrInitSaveInfos()[1] &&
                std::filesystem::is_regular_file(DataFolder() / "SaveManager_Save_1.save"))
        << "the rewards are not on disk, so the run has to stay";
}

TEST_F(SettingsScreens, ASaveWhoseListCannotBeWrittenLeavesListAndSlotsAsTheyWere)
{
    BeginRun();
    SaveManager::Instance().SaveDataFile(1, Mode().GetSaveData(), "旧存档");
    const std::string old = SaveManager::Instance().ReadDataFile(1);
    // Time passes so that a new save would differ from the old bytes; otherwise an overwritten
    // slot could look unchanged.
    RunFor(2);
    // A folder with something in it cannot be replaced by a file; the preferences in use are read at a launch only.
    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    // Put aside instead of deleted, because the relaunch below needs the list it holds.
    std::filesystem::rename(preferences, DataFolder() / "preferences.json.aside");
    std::filesystem::create_directories(preferences / "x");
    ExpectError("could not be saved");
    // Slot 1 holds a run that must survive, and slot 2 is empty, so a file left behind there would
    // belong to no entry of the list.
    for (const char* row : {"SaveSetPanel/Slot1", "SaveSetPanel/Slot2"}) {
        OpenSettings();
        Ui.Tap("SettingPanel/Save");
        Ui.Tap(row);
        Ui.Tap("SaveSetPanel/Save");
        EXPECT_EQ(ToastText(), "保存失败：" + preferences.string() + " 挡住了保存，请把它移走");
        Ui.Tap("SaveSetPanel/Close");
        Ui.Tap("SettingPanel/Close");
    }
    std::filesystem::remove_all(preferences);
    std::filesystem::rename(DataFolder() / "preferences.json.aside", preferences);
    // The first pass checks the list in memory, the second the one a new launch reads from disk.
    // Either could be wrong while the other is right.
    for (const bool isRelaunched : {false, true}) {
        if (isRelaunched)
            Launch();
        SCOPED_TRACE(isRelaunched ? "after a new launch" : "in the same game");
        const SaveManager& slots = SaveManager::Instance();
        ASSERT_TRUE(slots.Saves[1]);
        EXPECT_EQ(slots.Saves[1]->Title, "旧存档");
        EXPECT_EQ(slots.ReadDataFile(1), old);
        EXPECT_FALSE(slots.Saves[2]);
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "SaveManager_Save_2.save"));
    }
}

// A save is told only once the folder names the new file on disk, so that it outlives a power cut; a disk that cannot
// sync the folder fails every save, and the slot keeps its run.
TEST_F(SettingsScreens, ASaveIsToldOnlyOnceItsFolderIsOnDisk)
{
    BeginRun();
    SaveManager::Instance().SaveDataFile(1, Mode().GetSaveData(), "旧存档");
    const std::string old = SaveManager::Instance().ReadDataFile(1);
    RunFor(2);
    // Closing the settings writes the profile too, and a failure of that is told until it is closed.
    const auto closeFailure = [&] {
        const std::string told = SaveFailureText();
        if (!told.empty())
            Ui.Tap("SaveFailedPanel/Ok");
        return told;
    };
    // The toast is read before the settings close, since closing may bring a failure of its own,
    // which is dismissed and dropped here. A save that succeeds closes its panel by itself, so
    // Close is tapped only while the panel is still shown.
    const auto saveInSlot = [&](const char* slot) {
        OpenSettings();
        Ui.Tap("SettingPanel/Save");
        Ui.Tap(slot);
        Ui.Tap("SaveSetPanel/Save");
        const std::string told = ToastText();
        if (UiDriver::IsShown("SaveSetPanel"))
            Ui.Tap("SaveSetPanel/Close");
        Ui.Tap("SettingPanel/Close");
        closeFailure();
        return told;
    };
    const auto saveGlobally = [&] {
        Ui.Tap("GameModeDefaultPanel/FenPei");
        Ui.TapText("切换");
        Ui.TapText("全局保存");
        const std::string failure = closeFailure();
        // The dialog's text comes first, since the toast read beside a failure could be left from
        // an earlier step.
        return failure.empty() ? ToastText() : failure;
    };
    {
        // Syncs fail for as long as this object lives, so the end of the block makes them work
        // again for the saves below.
        const Engine::Files::FolderSyncs failing(true);
        ExpectError("cannot be synced");
        // The system's own words, where the game has none of its own.
        const auto unsynced = [&](const char* file) {
            return fmt::format("保存失败：{} 无法写入：Input/output error", (DataFolder() / file).string());
        };
        EXPECT_EQ(saveInSlot("SaveSetPanel/Slot1"), unsynced("SaveManager_Save_1.save"));
        EXPECT_EQ(saveGlobally(), unsynced("SaveManager_AppSave.config"));
    }
    const SaveManager& slots = SaveManager::Instance();
    ASSERT_TRUE(slots.Saves[1]);
    EXPECT_EQ(slots.Saves[1]->Title, "旧存档");
    // Compared as a bool, so that a mismatch prints this message and not two whole saves.
    EXPECT_TRUE(slots.ReadDataFile(1) == old) << "slot 1 holds a run that was not saved";

    const Engine::Files::FolderSyncs synced;
    EXPECT_EQ(saveInSlot("SaveSetPanel/Slot2"), "保存成功");
    // A superset, because closing the settings places the profile as well. Both the slot's file
    // and the preferences with the list must be there, or a power cut could keep one without the
    // other.
    EXPECT_THAT(synced.Placed(),
                testing::IsSupersetOf({DataFolder() / "SaveManager_Save_2.save", DataFolder() / "preferences.json"}));
    EXPECT_EQ(saveGlobally(), "保存成功");
    EXPECT_THAT(synced.Placed(), testing::Contains(DataFolder() / "SaveManager_AppSave.config"));
}

// A cleaning tool took the lock's file away, and a copy of the game that only looks there started beside this one.
TEST_F(SettingsScreens, ASaveBesideAnotherCopyWritesNothingAndSaysSo)
{
    BeginRun();
    SaveManager::Instance().SaveDataFile(1, Mode().GetSaveData(), "run");
    const std::filesystem::path lock = DataFolder() / ".tarnholm.lock";
    // Removing the file does not end the game's lock on it, but the path then leads to a new file
    // with a lock of its own. This process can play the other copy, since `flock` ties a lock to
    // the opened file and not to the process.
    std::filesystem::remove(lock);
    const int other = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // The lock's file is left out because the test itself replaced it, and folders because they
    // have no bytes to read.
    const auto files = [&] {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            if (entry.is_regular_file() && entry.path() != lock)
                bytes[entry.path().filename().string()] = Engine::Files::Read(entry.path());
        return bytes;
    };
    const auto before = files();
    ExpectError("could not be saved");
    ExpectError("自动保存失败");

    const auto inUse = [&](const char* failure) {
        return fmt::format("{}：另一个正在运行的游戏也在使用存档文件夹 {}，本次没有写入。请关闭其中一个游戏", failure,
                           DataFolder().string());
    };
    OpenSettings();
    Ui.Tap("SettingPanel/Save");
    Ui.Tap("SaveSetPanel/Slot2");
    Ui.Tap("SaveSetPanel/Save");
    EXPECT_EQ(ToastText(), inUse("保存失败"));
    Mode().AutoSaveData();
    EXPECT_EQ(ToastText(), inUse("自动保存失败"));
    EXPECT_EQ(files(), before);

    // Once the other copy has ended, the same press saves.
    ::close(other);
    // Closing the descriptor released its lock. Slot 2 is still chosen in the open panel, so
    // nothing has to be picked again.
    Ui.Tap("SaveSetPanel/Save");
    EXPECT_EQ(ToastText(), "保存成功");
    EXPECT_TRUE(SaveManager::Instance().Saves[2]);
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "SaveManager_Save_2.save"));
}

// A sync client or a backup tool moved the folder away and left one with copies at its path, in which another copy of
// the game may have saved since: this one's runs and list are not what lies there.
TEST_F(SettingsScreens, ASaveIntoAFolderMovedAwayWritesNothingAndSaysSoOnTop)
{
    namespace fs = std::filesystem;
    BeginRun();
    SaveManager::Instance().SaveDataFile(1, Mode().GetSaveData(), "run");
    const MovedFolder moved(DataFolder());
    // With the game's own profile and preferences copied in, those files look right, so the game
    // has to tell that the folder itself is another one.
    for (const char* file : {"SaveManager_AppSave.config", "preferences.json"})
        fs::copy_file(moved.Moved() / file, DataFolder() / file);
    const auto before = moved.FoundFiles();
    ExpectError("could not be saved");
    ExpectError("自动保存失败");

    OpenSettings();
    Ui.Tap("SettingPanel/Save");
    // Slot 3 is where the other copy's run lies, so a save that went through would destroy it.
    Ui.Tap("SaveSetPanel/Slot3");
    Ui.Tap("SaveSetPanel/Save");
    Ui.TakePictures("SaveFailed-FolderMoved");
    // A moved folder is told in a dialog that has to be closed, unlike the toast for a blocked
    // file, and it must lie above the panel the save was started from.
    EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
    EXPECT_EQ(SaveFailureText(), moved.Told("保存失败"));
    Ui.Tap("SaveFailedPanel/Ok");
    Mode().AutoSaveData();
    Step();
    EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
    EXPECT_EQ(SaveFailureText(), moved.Told("自动保存失败"));
    Ui.Tap("SaveFailedPanel/Ok");
    EXPECT_EQ(moved.FoundFiles(), before);
    // The list in memory still has the run saved before the move, although its file is no longer
    // at the path.
    EXPECT_EQ(SaveManager::Instance().Saves[1]->Title, "run");

    // Put back, the folder is written again.
    moved.PutBack();
    Ui.Tap("SaveSetPanel/Save");
    EXPECT_EQ(ToastText(), "保存成功");
    EXPECT_TRUE(fs::exists(DataFolder() / "SaveManager_Save_3.save"));
}

/// More than a shared edge.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
{
    // Strict comparisons leave out touching: a box from x 0 to 10 and one from 10 to 20 lead to 10
    // < 10, which is false.
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Transforms two opposite corners and sorts them on each axis, because the way to the screen may
// turn an axis round and `Overlap` needs Min below Max. Two corners are enough as long as the
// control is not rotated.
Engine::Rect OnScreen(std::string_view path)
{
    Engine::RectTransform& rect = Engine::RectTransform::Of(UiDriver::Control(path));
    const Engine::Rect local = rect.LocalRect();
    const Vec2 a = rect.LocalToScreen(local.Min);
    const Vec2 b = rect.LocalToScreen(local.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

TEST_F(SettingsScreens, TheToastOfASaveLeavesTheTitleOfTheSettingsInSight)
{
    BeginRun();
    // The shapes range from twice as wide as high, 1280x640, to upright, 800x1200, since the room
    // between toast and title may change with the shape.
    for (const Vec2i& size :
         {Vec2i(1280, 640), Vec2i(1600, 800), Vec2i(1280, 960), Vec2i(2400, 1080), Vec2i(800, 1200)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        UiDriver::SetScreenSize(size.x, size.y);
        OpenSettings();
        Ui.Tap("SettingPanel/Save");
        Ui.Tap("SaveSetPanel/Save");
        ASSERT_EQ(ToastText(), "保存成功");
        // From its pop, at its largest, to its hold.
        for (int frame = 0; frame < 40 && !HasFailure(); ++frame) {
            // A first overlap ends the loop, so it is reported once. It also skips the frames of
            // the sizes after it, because `HasFailure` covers the whole test.
            const Engine::Rect toast = OnScreen("TipsPanel/TipsRoot");
            const Engine::Rect title = OnScreen("SettingPanel/Ribbon");
            EXPECT_FALSE(Overlap(toast, title)) << fmt::format(
                "frame {}: toast ({}, {})-({}, {}), title ({}, {})-({}, {})", frame, toast.Min.x, toast.Min.y,
                toast.Max.x, toast.Max.y, title.Min.x, title.Min.y, title.Max.x, title.Max.y);
            Step();
        }
        if (size == Vec2i(1280, 640))
            Ui.TakePictures("SettingPanel-Saved");
        Ui.Tap("SettingPanel/Close");
        RunFor(3);
    }
}

TEST_F(SettingsScreens, AFightCannotBeSavedButCanBeGivenUp)
{
    BeginRun();
    auto& cycle = Mode().GetProcedure<DBattleStageProcedure>();
    cycle.SwitchToState(DBattleStageProcedure::Procedure::战斗中);
    Step(5);
    OpenSettings();
    Ui.Tap("SettingPanel/Save");
    EXPECT_EQ(ToastText(), "战争期间无法保存存档");
    Ui.TakePictures("SettingPanel-Fight");

    Ui.TapText("放弃本局并结算");
    Ui.WaitUntilShown("MessageBoxPanel");
    // At least, not exactly: the cycle may already have moved past the settlement. The comparison
    // relies on the order of the enum's values.
    EXPECT_GE(cycle.CurrentState(), DBattleStageProcedure::Procedure::游戏结算);
}

// A plain `Launch`, without the veteran's profile, begins with the tutorial's dialogs, which have
// to be gone through in this order before the settings can be opened.
TEST_F(SettingsScreens, ASkippedTutorialBecomesAnOrdinaryRun)
{
    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    Ui.TapText("开始游戏");
    Ui.WaitUntilShown("MessageBoxPanel");
    Ui.TapText("接取任务");
    Ui.Tap("VideoPopupPanel/Close");
    Ui.WaitUntilHidden("MessageBoxPanel");
    OpenSettings();
    Ui.Tap("SettingPanel/Save");
    EXPECT_EQ(ToastText(), "新手任务期间每阶段会自动保存");
    Ui.Tap("SettingPanel/Load");
    EXPECT_EQ(ToastText(), "新手任务期间读取存档");

    Ui.Tap("SettingPanel/Settle");
    FinishLoading();
    EXPECT_TRUE(StoredProfile().IsTutorialSuccess);
    EXPECT_EQ(UiDriver::Text("MessageBoxPanel2/Title"), "局外任务：研究");
    Game::Save::GameModeDefaultSave saved;
    // An assert, because an unread save would leave the flag at its starting value and could pass
    // the last check by chance. Slot 0 must hold the run as an ordinary one after the skip.
    ASSERT_TRUE(saved.ReadJson(SaveManager::Instance().ReadDataFile(0)));
    EXPECT_FALSE(saved.GetIsTutorial());
}

} // namespace
