/*
 * Checks what the save slots, the profile and the offline account keep across launches, and what
 * they do when files are damaged, unreadable or cannot be written. A test changes state through
 * the shared managers, often spoils a file in the data folder between two launches, and then
 * compares memory, file and message. Launching again stands for a restart over the same folder, so
 * whatever is to survive must have been saved before it.
 */
#include "config/beans.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/app.h"
#include "services/app_save_manager.h"
#include "services/ju_wai_task_manager.h"
#include "services/local/local_store_account.h"
#include "services/save_manager.h"
#include "services/services_fixture.h"
#include "services/taptap_manager.h"
#include "services/user_manager.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

using Engine::Preferences;
namespace Files = Engine::Files;

namespace {

using LocalSaves = ServicesFixture;
using OfflineSession = ServicesFixture;

// These helpers fetch the manager at each use, so a test holds no reference from before a
// relaunch.
SaveManager& Slots()
{
    return SaveManager::Instance();
}
AppSaveManager& Profile()
{
    return AppSaveManager::Instance();
}
UserManager& User()
{
    return UserManager::Instance();
}

} // namespace

TEST_F(LocalSaves, SlotsAndProfileOutlastTheApplication)
{
    Launch();
    // A new profile has 10 RongYu, so the price of 11 cannot be paid. The GongXun still being 5
    // after the relaunch shows that a refused payment takes nothing, not even the part that could
    // be paid.
    EXPECT_FALSE(Profile().MinsResources({{"GongXun", 1}, {"RongYu", 11}}));
    EXPECT_EQ(Profile().WriteRongYuLevel("D3", 7), 7);
    // The answer is the gain over the best level so far: 7 from nothing, 0 for the lower 5, and 2
    // for 9 after 7.
    EXPECT_EQ(Profile().WriteRongYuLevel("D3", 5), 0);
    EXPECT_EQ(Profile().WriteRongYuLevel("D3", 9), 2);
    // The profile is written only on request here, while saving a slot writes both its run and the
    // list.
    Profile().Save();
    Slots().SaveDataFile(2, "run", "第1周");

    // The list has a place for each slot, with null for an empty one, so a title's position is its
    // slot number.
    EXPECT_EQ(Preferences::GetText("SaveManager_Save"), R"([null,null,{"Title":"第1周"},null])");
    EXPECT_THAT(Files::Read(DataFolder() / "SaveManager_AppSave.config"),
                testing::StartsWith(R"({"UpdateVersion":null,"BgmVolume":null,"SfxVolume":null,"TechOutsiders":)"));
    Launch();
    EXPECT_EQ(Slots().ReadDataFile(2), "run");
    EXPECT_EQ(Profile().GetResourceValue("GongXun"), 5);
    EXPECT_EQ(Profile().GetBestRongYuLevel().At("D3"), 9);
}

TEST_F(LocalSaves, DamageInOnePlaceLosesNothingElse)
{
    Launch();
    Slots().SaveDataFile(0, R"({"Id":"ended"})", "a");
    Slots().SaveDataFile(1, R"({"Id":"other"})", "b");
    // The text breaks off inside its id, so this run cannot be searched for a key.
    Slots().SaveDataFile(2, R"({"Id":"end)", "damaged");
    Slots().SaveDataFile(3, "{}", "without an id");
    // Written after the first launch, so that the next one meets a profile broken off in the
    // middle.
    Files::Write(DataFolder() / "SaveManager_AppSave.config", R"({"Resource":)");

    ExpectError("局外存档损坏");
    Launch();
    // Saving the fresh profile must not cost the player the broken one, whose text is kept under
    // another name.
    Profile().Save();
    EXPECT_EQ(Profile().GetResourceValue("RongYu"), 10);
    EXPECT_EQ(Files::Read(DataFolder() / "SaveManager_AppSave.config.damaged"), R"({"Resource":)");

    Slots().RemoveDataFileByKey("ended");
    // Slot 0 has gone by its key, and slot 3, whose run has no id, is empty as well. The run that
    // cannot be parsed stays listed.
    EXPECT_EQ(Preferences::GetText("SaveManager_Save"), R"([null,{"Title":"b"},{"Title":"damaged"},null])");

    ExpectError("存档列表损坏");
    // Not a list, too short, too long and not even JSON: each must still give four slots.
    for (const char* list : {"null", "[null]", "[null,null,null,null,null]", "{"}) {
        Preferences::SetText("SaveManager_Save", list);
        EXPECT_EQ(SaveManager::GetOrInitSaveInfos().size(), 4U) << list;
    }
}

TEST_F(LocalSaves, AProfileThatCannotBeReadIsLeftAsItIsUntilItsNextSave)
{
    const auto file = DataFolder() / "SaveManager_AppSave.config";
    // The device can be opened but its zeros never end, so a reader that waited for the end of the
    // file would hang here.
    std::filesystem::create_symlink("/dev/zero", file);
    ExpectError("局外存档无法读取");
    Launch();
    EXPECT_EQ(Profile().GetResourceValue("RongYu"), 10);
    // The launch alone neither moves nor replaces the file.
    EXPECT_EQ(std::filesystem::read_symlink(file), "/dev/zero");
    Profile().AddResource("RongYu", 5);
    Profile().Save();
    // The save moves the link itself aside instead of writing through it, and then puts a real
    // file in its place.
    EXPECT_EQ(std::filesystem::read_symlink(DataFolder() / "SaveManager_AppSave.config.unreadable"), "/dev/zero");
    Launch();
    // The profile began again with 10, and the 5 added before the save came through.
    EXPECT_EQ(Profile().GetResourceValue("RongYu"), 15);
}

TEST_F(LocalSaves, ASaveThatCannotBeWrittenFailsAndListsNothing)
{
    Launch();
    // A folder under the slot's file name makes the write fail on any disk and for any user.
    std::filesystem::create_directory(DataFolder() / "SaveManager_Save_1.save");
    EXPECT_THROW(Slots().SaveDataFile(1, "run", "title"), Engine::IoError);
    // The title must not be listed when its run was never stored.
    EXPECT_FALSE(Slots().Saves[1]);
}

// What the system said of a file, in the player's words, told of the file that they know and not of the copy that a
// write or a kept run makes beside it. A quota cannot be set on every disk, so its error is made here.
TEST_F(LocalSaves, AFailedWriteNamesItsCauseAndThePlayersFile)
{
    Launch();
    using enum Files::SystemError::Act;
    const std::filesystem::path slot = DataFolder() / "SaveManager_Save_1.save";
    const std::filesystem::path profile = DataFolder() / "SaveManager_AppSave.config";
    // The name of a copy that a write makes beside the slot's file. A failure on it has to be told
    // with the slot's own path.
    const std::filesystem::path beside = DataFolder() / Files::OwnName(slot, "new");
    const std::filesystem::path kept = DataFolder() / Files::OwnName(profile, "old");
    // Each row holds the file the system complained of, what was being done, the error code and
    // the sentence expected. EPERM is told like EACCES, and EIO, which has no sentence of its own,
    // falls back on the system's text.
    const struct {
        std::filesystem::path File;
        Files::SystemError::Act Doing;
        int Code;
        std::string Told;
    } cases[] = {
        {beside, Writing, ENOSPC, fmt::format("磁盘已满，{} 无法写入。请腾出磁盘空间后再试", slot.string())},
        {kept, Writing, EDQUOT, fmt::format("磁盘配额已用完，{} 无法写入。请腾出磁盘空间后再试", profile.string())},
        {slot, Removing, EROFS,
         fmt::format("磁盘是只读的，{} 无法删除。请检查存档所在的磁盘是否被设为只读", slot.string())},
        {profile, Reading, EACCES, fmt::format("没有读取 {} 的权限。请检查存档文件夹的权限", profile.string())},
        {beside, Writing, EPERM, fmt::format("没有写入 {} 的权限。请检查存档文件夹的权限", slot.string())},
        {slot, Writing, EIO, fmt::format("{} 无法写入：{}", slot.string(), std::strerror(EIO))},
    };
    for (const auto& [file, doing, code, told] : cases) {
        SCOPED_TRACE(told);
        // Without a second argument the text opens with the general words for a failed save. The
        // check below passes its own opening.
        EXPECT_EQ(SaveManager::FailureText(Files::SystemError("refused", file, doing, code)), "保存失败：" + told);
        // A folder that could not be synced after the file was put in place tells the same of it.
        EXPECT_EQ(SaveManager::FailureText(Files::NotDurableError("unsynced", file, doing, code), "自动保存失败"),
                  "自动保存失败：" + told);
    }
}

// A list whose folder cannot be synced is in place all the same. A save or a removal that fails there takes its slot
// back, so the list has to go back too: else a kill or a power cut leaves a title for a run that is not there.
TEST_F(LocalSaves, AChangeWhoseListIsNotOnDiskLeavesListAndSlotsAsTheyWere)
{
    Launch();
    Slots().SaveDataFile(1, "old", "旧存档");
    const auto slotFile = [&](int slot) { return DataFolder() / fmt::format("SaveManager_Save_{}.save", slot); };
    const std::filesystem::path list = DataFolder() / Preferences::FileName;
    // Taken before any change, as the exact text that the list must return to.
    const std::string listed = Files::Read(list);
    // The changes run one after another on the same files, which works only because each one is
    // undone completely.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a save into an empty slot", [] { Slots().SaveDataFile(2, "new", "新存档"); }},
        {"a save over a run", [] { Slots().SaveDataFile(1, "new", "新存档"); }},
        {"a removal", [] { Slots().RemoveDataFile(1); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        {
            // The inner block confines the failing syncs to the change itself.
            const Files::FolderSyncs failing(list);
            EXPECT_THROW(change(), Files::NotDurableError);
        }
        EXPECT_EQ(Files::Read(list), listed);
        EXPECT_EQ(Files::Read(slotFile(1)), "old");
        EXPECT_FALSE(Files::Exists(slotFile(2)));
        // Asserted, because the next line reads the title through the optional.
        ASSERT_TRUE(Slots().Saves[1]);
        EXPECT_EQ(Slots().Saves[1]->Title, "旧存档");
        EXPECT_FALSE(Slots().Saves[2]);
    }
}

TEST_F(LocalSaves, TheDailyGiftRunsOutAndComesBackTheNextDay)
{
    Launch();
    // The count after today's date is not a number, and the claims below still get a full day's
    // worth.
    Profile().Data.MeiRiLiBao = "2024_5_1/many";
    for (int claim = 0; claim < 6; ++claim)
        Profile().ClaimMeiRiLiBao();
    // Five of the six claims succeed and bring 5 each, on top of the 5 that a new profile has. The
    // sixth is refused with the message below.
    EXPECT_EQ(Profile().GetResourceValue("GongXun"), 30);
    EXPECT_EQ(UiDriver::Text("TipsPanel"), "领取失败");

    Engine::WallClock::Set(Engine::WallClock::UtcMilliseconds() + 24 * 3600 * 1000);
    EXPECT_TRUE(Profile().UseMeiRiLiBaoValue());
    // The new day starts again with five, and the one just used leaves four.
    EXPECT_EQ(Profile().Data.MeiRiLiBao, "2024_5_2/4");
}

TEST_F(LocalSaves, TheUpdateNoticeComesOnceForEachNewerVersion)
{
    Launch();
    // A version that cannot be read counts as an older one, so the notice is shown. A stored
    // version above the running one shows nothing.
    const std::pair<const char*, bool> cases[] = {{"0.10.3", true}, {"soon", true}, {"100.0", false}};
    for (const auto& [stored, isShown] : cases) {
        Profile().Data.UpdateVersion = stored;
        EXPECT_EQ(Profile().IsShowUpdateVersion(), isShown) << stored;
        // Asking is what marks the notice as seen, so the second answer is false in every case.
        EXPECT_FALSE(Profile().IsShowUpdateVersion());
    }
}

TEST_F(OfflineSession, ANewPlayerIsLoggedInAndKeepsNameAndBestWave)
{
    Launch();
    Step(3);
    EXPECT_TRUE(User().IsLogin() && TaptapManager::Instance().hasCheckedCompliance);
    EXPECT_TRUE(User().CloudStorage.IsNull());
    // The blank, the ampersand and the equals sign would break a name put unescaped into a query,
    // so it has to come back whole.
    Finish(App::ApiSetUserName("守城 a&b=c"));
    Finish(App::ApiAddOrUpdateWuJinLevelRanks(12));
    // A worse wave must not replace the 12 already stored.
    Finish(App::ApiAddOrUpdateWuJinLevelRanks(7));

    Launch();
    const auto board = Finish(App::ApiGetWuJinLevelRanks());
    EXPECT_EQ(board["data"]["my"].ToJson(), R"({"rank":1,"nickName":"守城 a&b=c","level":12})");
    EXPECT_EQ(User().NickName(), "守城 a&b=c");
}

TEST_F(OfflineSession, ComplianceCodesLogThePlayerOutOrLeaveThemAlone)
{
    const std::pair<int, bool> cases[] = {{1000, false}, {1001, false}, {9002, false},
                                          {1100, true},  {1200, true},  {7, true}};
    Launch();
    for (const auto& [code, staysIn] : cases) {
        // Logs in anew for each code, since the one before may have ended the session.
        Finish(User().LoginTapTap());
        // Casting to a reference throws if the shared account is of another kind, so the test
        // cannot run against a wrong one unnoticed.
        dynamic_cast<LocalStoreAccount&>(Engine::Shared<StoreAccount>()).ReportCompliance(code);
        Step(3);
        EXPECT_EQ(User().IsLogin(), staysIn) << code;
        EXPECT_EQ(TaptapManager::Instance().hasCheckedCompliance, staysIn) << code;
    }
}

TEST_F(OfflineSession, ALogoutEndsTheGuidedTaskWhichThenSkipsWhatWasDone)
{
    Launch();
    Step(3);
    JuWaiTaskManager& task = JuWaiTaskManager::Instance();
    Profile().SetIsTutorialSuccess(true);
    // Records one step of the guided task as already done, for the skipping checked after the
    // second login.
    Profile().AddUniqueId(JuWaiTaskManager::JuWaiTask_YanJiu_DianYanJiu援军);
    task.OfferResearchTask();
    ASSERT_TRUE(UiDriver::IsShown("MessageBoxPanel2"));

    Finish(User().Logout());
    task.OfferResearchTask();
    // After the logout the offer must neither start a task nor show its box.
    EXPECT_FALSE(task.TaskCurrent || UiDriver::IsShown("MessageBoxPanel2"));

    Finish(User().LoginTapTap());
    Step(3);
    task.OfferResearchTask();
    task.TaskNextAndSuccess();
    task.TaskNextAndSuccess();
    ASSERT_TRUE(task.TaskCurrent);
    // Two advances lead to this research, past the step recorded as done above.
    EXPECT_EQ(task.TaskCurrent->Key, JuWaiTaskManager::JuWaiTask_YanJiu_DianYanJiu更强援军1);

    task.EndTask();
    // Once this research is owned as well, nothing is left to guide to and no task starts.
    Profile().AddTechOutsider("更强援军1");
    task.OfferResearchTask();
    EXPECT_FALSE(task.TaskCurrent);
}

TEST_F(OfflineSession, PlayTimeLeavesPausesOut)
{
    Launch();
    RunFor(10);
    Engine::Scene::Current().NotifyPause(true);
    RunFor(60);
    Engine::Scene::Current().NotifyPause(false);
    RunFor(5);
    // Quitting comes before the relaunch so that the time played reaches the profile of the next
    // one.
    Engine::Scene::Current().NotifyQuit();
    Launch();
    // The 10 before the pause and the 5 after it count, the 60 in between do not. The tolerance
    // allows for the length of single steps.
    EXPECT_NEAR(User().GetTotalPlayTime(), 15, 0.2);
}
