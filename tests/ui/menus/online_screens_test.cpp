/*
 * Drives the ranking, nickname and cloud save screens against a scripted server and an in-memory
 * store, and checks what the player is told. The first replies are set with the launch, and a test
 * changes `server.Replies` midway to play a later answer. `Ask` is for taps that may lead to a
 * request or a transfer, `Ui.Tap` for those that need no waiting. Request counts show what reached
 * the server, the store and the data folder what was really moved.
 */
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"
#include "game/flow/profile_progress.h"
#include "game/save/sample_runs.h"
#include "services/net/object_store.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/moved_folder.h"
#include "ui/menus/ranking_panel.h"

#include <fstream>
#include <map>

#include <gmock/gmock.h>

using Engine::Preferences;
using testing::HasSubstr;

namespace {

// Holds one object whatever access it is asked with, so a `Get` returns the bytes of the last
// `Put`, or an empty string before the first.
struct MemoryStore final : ObjectStore {
    std::string Bytes;
    void Put(const ObjectAccess&, std::string bytes) override { Bytes = std::move(bytes); }
    std::string Get(const ObjectAccess&, Progress) override { return Bytes; }
};

class OnlineScreens : public MenuFixture {
protected:
    /// Taps, and waits for the replies that follow, and for a transfer to the store, which is not bound to frames.
    void Ask(const char* control)
    {
        Ui.Tap(control);
        Ui.WaitForServer([] {
            // A dialog without buttons is the wait for a transfer.
            return !UiDriver::IsShown("MessageBoxPanel") || UiDriver::IsShown("MessageBoxPanel/Line1/Button");
        });
        Step(8);
    }

    // `cloud` is pasted into the reply as it stands, so it must be a whole JSON value. The memory
    // store is in place before the settings open, and the returned server lets a test change
    // replies later.
    ScriptedServer& OpenCloudSettings(const std::string& cloud)
    {
        ScriptedServer& server = LaunchOnline({{"getCloudStorageData", R"({"data": )" + cloud + "}"}});
        Engine::Install<ObjectStore>(std::make_unique<MemoryStore>());
        Ask("MainPanel/Settings");
        return server;
    }
};

// The best wave stays in the preferences until the server has confirmed it. An empty reply counts
// as a lost connection, so the key survives the first visit and 37 goes out again on the second,
// where the reply `{}` clears it. That makes two requests with level=37.
TEST_F(OnlineScreens, TheRankingSendsTheBestWaveUntilTheServerHasAnswered)
{
    ScriptedServer& server = LaunchOnline({{"addOrUpdateWuJinLevelRanks", ""}, {"getWuJinLevelRanks", R"({"data": {
        "list": [{"rank": 1, "nickName": "<size=90>巨人</size>", "level": 52}, {"rank": 2, "level": 41},
                 {"rank": 3, "nickName": "守城人", "level": 37}],
        "my": {"rank": 3, "nickName": "守城人", "level": 37}}})"}});
    ProfileProgress::RecordEndlessBest(37);
    ExpectError("no connection");
    Ask("MainPanel/Ranking");
    EXPECT_TRUE(Preferences::Has(ProfileProgress::EndlessBestKey()));
    Ui.Tap("RankingPanel/Close");

    server.Replies["addOrUpdateWuJinLevelRanks"] = "{}";
    Ask("MainPanel/Ranking");
    EXPECT_EQ(server.CountOf("level=37"), 2);
    EXPECT_FALSE(Preferences::Has(ProfileProgress::EndlessBestKey()));
    Ui.TakePictures("RankingPanel");

    // Showings that overlap fill the list once.
    auto& panel = UI::GetUI<UI::Panels::RankingPanel>();
    // Hiding and showing without a frame between leaves more than one request for the list open.
    // Were each answer appended, the three rows would come out as six or more.
    for (int showing = 0; showing < 2; ++showing) {
        panel.Hide();
        panel.Show();
    }
    Step(4);
    EXPECT_EQ(panel.Content->Children().size(), 3);
    EXPECT_THAT(UiDriver::AllText("RankingPanel/List"), HasSubstr("2\n玩家名称\n41"));
    EXPECT_THAT(UiDriver::AllText("RankingPanel/Mine"), HasSubstr("3\n守城人\n37"));
    // The first name carries a size tag of 90. A height under 40 shows that the tag was not
    // obeyed, so a name cannot blow up its row.
    EXPECT_LT(UiDriver::Control("RankingPanel/List/Name").RequireComponent<Label>().NaturalHeight(1000), 40);
}

// A stored name of one character, 甲, is treated like none, so the launch itself brings up the
// dialog.
TEST_F(OnlineScreens, APlayerWithoutANameCanOnlyLeaveByChoosingOne)
{
    ScriptedServer& server = LaunchOnline({{"getUserData", R"({"data": {"nickName": "甲"}})"},
                                           {"setUserName", R"({"state": 1, "msg": "昵称已被使用"})"}});
    EXPECT_FALSE(IsUsable("SetNickNamePanel/Close"));
    EXPECT_FALSE(IsUsable("SetNickNamePanel/Cancel"));
    // 乙 is one character short of the minimum of two and is turned down before a request goes out,
    // hence the count of 0.
    Ui.Type("SetNickNamePanel/Name", "乙");
    Ui.TakePictures("SetNickNamePanel");
    Ask("SetNickNamePanel/Ok");
    EXPECT_EQ(ToastText(), "少于2个字符");
    EXPECT_EQ(server.CountOf("setUserName"), 0);

    Ui.Type("SetNickNamePanel/Name", "乙丙");
    Ask("SetNickNamePanel/Ok");
    EXPECT_EQ(ToastText(), "昵称已被使用");

    // Both replies change together: the new name is accepted, and a later read of the user data
    // must return it too, not the old short one.
    server.Replies["setUserName"] = "{}";
    server.Replies["getUserData"] = R"({"data": {"nickName": "乙丙"}})";
    Ask("SetNickNamePanel/Ok");
    EXPECT_EQ(ToastText(), "修改昵称成功");

    Ask("MainPanel/Ranking");
    Ui.Tap("RankingPanel/Rename");
    Ui.TapText("取消");
    EXPECT_FALSE(UiDriver::IsShown("SetNickNamePanel"));
}

TEST_F(OnlineScreens, TheCloudSaveGoesUpAndComesBack)
{
    ScriptedServer& server = OpenCloudSettings(R"({"urls": ["save"], "todayUploadTimes": 4, "todayDownloadTimes": 2,
                                                   "autoSaveTime": 1, "autoSaveDes": "2025.3.9 21:05"})");
    // 4 uploads used leave 1, so the day's limit is 5.
    EXPECT_EQ(UiDriver::Text("UploadsLeft"), "今日剩1次");
    EXPECT_EQ(UiDriver::Text("CloudState"), "当前云存档保存时间：2025.3.9 21:05");
    Ui.TakePictures("SettingOutsiderPanel");
    Ask("Upload");
    EXPECT_EQ(ToastText(), "上传存档成功");

    // Added after the upload, the 100 are missing from the cloud copy, so a purse back at 5 proves
    // that the uploaded profile was restored.
    Profile().AddResource("GongXun", 100);
    Ask("Restore");
    Ask("MessageBoxPanel/Line1/Button");
    EXPECT_EQ(ToastText(), "读取存档成功");
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
    EXPECT_EQ(UiDriver::Text("MainPanel/Purse/GongXun"), "5");

    server.Replies["uploadSaveToCloudStorage"] = R"({"state": 2, "msg": "服务器繁忙"})";
    server.Replies["getCloudStorageData"] =
        R"({"data": {"todayUploadTimes": 5, "todayDownloadTimes": 5, "autoSaveTime": 1}})";
    // The first press still reaches the server and shows its refusal. After it the counts of 5 are
    // known, so the next upload and the restore end at the day's limit.
    Ask("Upload");
    EXPECT_EQ(ToastText(), "服务器繁忙");
    Ask("Upload");
    EXPECT_EQ(ToastText(), "上传次数不足");
    Ask("Restore");
    EXPECT_EQ(ToastText(), "读取次数不足");
}

// The restore stops at a file in the way, and the player learns which one stood there.
TEST_F(OnlineScreens, ARestoreThatAFileStandsInTheWayOfNamesIt)
{
    OpenCloudSettings(R"({"urls": ["save"], "autoSaveTime": 1})");
    SaveManager::Instance().SaveDataFile(1, Game::Save::SampleRuns::Backdrop(), "旧存档");
    Ask("Upload");
    ASSERT_EQ(ToastText(), "上传存档成功");
    const std::filesystem::path slot = DataFolder() / "SaveManager_Save_1.save";
    // The run is already in the cloud when its file gives way to a folder with content, so the
    // upload succeeds and the restore is what meets the obstacle.
    std::filesystem::remove(slot);
    std::filesystem::create_directories(slot / "kept");
    ExpectError("cannot replace");
    Ask("Restore");
    Ask("MessageBoxPanel/Line1/Button");
    EXPECT_EQ(ToastText(), "读取存档失败：" + slot.string() + " 挡住了保存，请把它移走");
    EXPECT_TRUE(std::filesystem::is_directory(slot / "kept"));
}

// What lies at the folder's path once the game's own folder was moved away may be another copy's: it is neither sent
// nor written over by a restore, and the server counts no restore.
TEST_F(OnlineScreens, NoTransferTakesOrFillsAFolderFoundWhereTheGamesOwnWas)
{
    ScriptedServer& server = OpenCloudSettings(R"({"urls": ["save"], "autoSaveTime": 1})");
    Ask("Upload");
    ASSERT_EQ(ToastText(), "上传存档成功");
    auto& store = dynamic_cast<MemoryStore&>(Engine::Shared<ObjectStore>());
    const std::string uploaded = store.Bytes;
    const MovedFolder moved(DataFolder());
    // The 77 GongXun mark the other copy's profile: had the upload read this folder, the stored
    // bytes would differ. The snapshot is taken afterwards, so this file belongs to what must stay
    // unchanged.
    std::ofstream(DataFolder() / "SaveManager_AppSave.config") << R"({"Resource":{"GongXun":77}})";
    const auto before = moved.FoundFiles();
    ExpectError("上传存档失败");
    ExpectError("读取存档失败");

    Ask("Upload");
    EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
    EXPECT_EQ(SaveFailureText(), moved.Told("上传存档失败"));
    Ui.Tap("SaveFailedPanel/Ok");
    EXPECT_EQ(store.Bytes, uploaded);
    EXPECT_EQ(server.CountOf("uploadSaveToCloudStorage"), 1);

    Ask("Restore");
    Ask("MessageBoxPanel/Line1/Button");
    EXPECT_EQ(TopPanel(), "SaveFailedPanel(Clone)") << UiDriver::AllText();
    EXPECT_EQ(SaveFailureText(), moved.Told("读取存档失败"));
    Ui.Tap("SaveFailedPanel/Ok");
    EXPECT_EQ(moved.FoundFiles(), before);
    // A restore that could write nothing costs none of the day's restores.
    EXPECT_EQ(server.CountOf("uploadReaderToCloudStorage"), 0);
    moved.PutBack();
}

// Nothing is sent that leaves out a listed run, and the player learns which file could not be read.
TEST_F(OnlineScreens, AnUploadThatAFileStandsInTheWayOfNamesIt)
{
    OpenCloudSettings(R"({"urls": ["save"], "autoSaveTime": 1})");
    // The save puts slot 1 on the list, and swapping its file for a folder behind the game's back
    // leaves it listed, so the upload tries to read it and fails.
    SaveManager::Instance().SaveDataFile(1, Game::Save::SampleRuns::Backdrop(), "旧存档");
    const std::filesystem::path slot = DataFolder() / "SaveManager_Save_1.save";
    std::filesystem::remove(slot);
    std::filesystem::create_directories(slot / "kept");
    ExpectError("not a regular file");
    Ask("Upload");
    EXPECT_EQ(ToastText(), "上传存档失败：" + slot.string() + " 挡住了保存，请把它移走");
    EXPECT_TRUE(std::filesystem::is_directory(slot / "kept"));
}

TEST_F(OnlineScreens, WithoutAPlaceInTheCloudNothingIsTransferredOrCounted)
{
    ScriptedServer& server = OpenCloudSettings(R"({"urls": [], "autoSaveTime": 1})");
    Ask("Upload");
    EXPECT_EQ(ToastText(), "数据空 上传存档失败：服务器没有给出云存档的位置");
    Ask("Restore");
    Ask("MessageBoxPanel/Line1/Button");
    EXPECT_EQ(ToastText(), "读取存档失败：服务器没有给出云存档的位置");
    // This text is shared by the names of the upload request and the restore request, so a count
    // of 0 rules out both.
    EXPECT_EQ(server.CountOf("ToCloudStorage"), 0);
}

} // namespace
