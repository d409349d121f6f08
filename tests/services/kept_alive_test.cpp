/*
 * Plays login, ranking, renaming, upload, restore and automatic save through the real panels
 * against a local test server, and counts the requests that arrive. One test lets the server
 * answer and the other makes it drop everything after the login, so that a request sent twice, or
 * a failure told wrongly, shows in the counts, toasts and log. Both launch first, then act through
 * Ask, which waits for the visible result before the counts are compared.
 */
#include "app/launch.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "game/flow/profile_progress.h"
#include "services/cos_manager.h"
#include "services/save_manager.h"
#include "services/test_server.h"
#include "services/user_manager.h"
#include "support/game/menu_fixture.h"

#include <gmock/gmock.h>

namespace {

/// The player's own flows, against a server that drops each connection it has kept alive, as busy servers do.
class KeptAlive : public MenuFixture {
protected:
    // Outlives the restarts of the engine within a test, so its counts run on from one launch to
    // the next.
    TestServer Server;

    // Answers are set before any launch, because the login already asks for the day's counts.
    void SetUp() override
    {
        Server.Answer("/getCloudStorageData",
                      R"({"data":{"urls":["saves/1"],"todayUploadTimes":0,"todayDownloadTimes":0,"autoSaveTime":1}})");
        Server.Answer("/getWuJinLevelRanks", R"({"data":{"list":[{"rank":1,"nickName":"甲&乙","level":37}]}})");
    }

    // Runs before the fixture's members are destroyed, so the server is still there while the
    // engine restarts.
    void TearDown() override { RestartEngine(); }

    // The game's server and the cloud storage share one address, so a single counter sees the
    // requests to both.
    void LaunchOnline()
    {
        WriteVeteran();
        RestartEngine(Seed);
        LaunchGame({.ServerAddress = Server.Dropping.Address,
                    .StorageEndpoint = Server.Dropping.Address,
                    .StorageBucket = "bucket"});
        // The panel has to be seen first: before it appears, the wait for it to be gone would be
        // over at once.
        Ui.WaitUntilShown("GameLoadingPanel");
        Until([] { return !UiDriver::IsShown("GameLoadingPanel"); });
        Step(2);
    }

    void LaunchLoggedIn()
    {
        LaunchOnline();
        // The name and the storage credentials come from separate requests, so both are awaited. A
        // launch whose login is meant to fail must use LaunchOnline instead.
        Until([] { return UserManager::Instance().NickName() && CosManager::Instance().HasCredentials(); });
    }

    /// Steps until the condition holds, leaving the server real time to answer.
    void Until(const std::function<bool()>& condition) { Ui.WaitForServer(condition); }

    /// Taps, and waits until the condition holds and then until no more requests come.
    void Ask(const char* control, const std::function<bool()>& condition)
    {
        Ui.Tap(control);
        Until(condition);
        Quiet();
    }

    void Quiet()
    {
        using Clock = std::chrono::steady_clock;
        int received = -1;
        for (auto quietSince = Clock::now(); Clock::now() - quietSince < std::chrono::milliseconds(300);) {
            // Stepping lets the game take in answers and send what follows from them, and the
            // sleep gives the server real time.
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::exchange(received, Server.Dropping.Received()) != received)
                quietSince = Clock::now();
        }
    }

    // The text is copied into the condition, which is still being asked long after this call has
    // returned.
    static std::function<bool()> Toasts(std::string text)
    {
        return [text] { return ToastText() == text; };
    }

    /// How many requests of each call reached the server, answered or not.
    std::map<std::string, int> Counts()
    {
        std::map<std::string, int> counts;
        for (const char* path : {"/getTapTapToken", "/getUserData", "/getCloudStorageData", "/CloudStorageSts",
                                 "/addOrUpdateWuJinLevelRanks", "/getWuJinLevelRanks", "/setUserName",
                                 "/uploadSaveToCloudStorage", "/uploadReaderToCloudStorage", "/bucket/saves/1"}) {
            // Calls that never came are left out, so comparing with an expected map also proves
            // that the other paths of this list were not asked for.
            if (const int count = Server.Dropping.CountOf(path))
                counts[path] = count;
        }
        return counts;
    }

    // Needs the ranking to be open, since its button leads to the name panel.
    void Rename(const char* name, const std::function<bool()>& condition)
    {
        Ui.Tap("RankingPanel/Rename");
        Ui.Type("SetNickNamePanel/Name", name);
        Ask("SetNickNamePanel/Ok", condition);
    }
};

using Counted = std::map<std::string, int>;

TEST_F(KeptAlive, EachRequestOfThePlayersFlowsArrivesOnce)
{
    LaunchLoggedIn();
    Quiet();
    // The login alone costs these four requests. They are included in the totals at the end of the
    // test.
    EXPECT_EQ(
        Counts(),
        (Counted{{"/getTapTapToken", 1}, {"/getUserData", 1}, {"/getCloudStorageData", 1}, {"/CloudStorageSts", 1}}));

    // Gives the ranking a best wave to send when it is shown.
    ProfileProgress::RecordEndlessBest(37);
    Ask("MainPanel/Ranking", [] { return Engine::Contains(UiDriver::AllText("RankingPanel/List"), "甲&乙"); });
    Rename("乙丙", Toasts("修改昵称成功"));
    Ui.Tap("RankingPanel/Close");

    Ask("MainPanel/Settings", [] { return UiDriver::IsShown("Upload"); });
    Ask("Upload", Toasts("上传存档成功"));
    Ui.Tap("Restore");
    // Restoring asks for confirmation first, so the transfer starts only with this tap.
    Ask("MessageBoxPanel/Line1/Button", Toasts("读取存档成功"));

    Skip(3600);
    const Task<> automatic = SaveManager::Instance().TryAutoSaveCloudStorage();
    // The task is also done when the save fails, so success is read from the log below.
    Until([&] { return automatic.IsDone(); });
    Quiet();
    EXPECT_TRUE(WasLogged("自动存档成功"));

    // The ranking is read again once the new name has come. The day's counts are asked for at the login, at the
    // showing of the settings and after each transfer.
    EXPECT_EQ(Counts(), (Counted{{"/getTapTapToken", 1},
                                 {"/getUserData", 2},
                                 {"/getCloudStorageData", 5},
                                 {"/CloudStorageSts", 1},
                                 {"/addOrUpdateWuJinLevelRanks", 1},
                                 {"/getWuJinLevelRanks", 2},
                                 {"/setUserName", 1},
                                 {"/uploadSaveToCloudStorage", 2},
                                 {"/uploadReaderToCloudStorage", 1},
                                 {"/bucket/saves/1", 3}}));
    // The stored file was asked for three times: by the upload, the restore and the automatic
    // save. With the login and the settings, those three transfers also make up the five requests
    // for the day's counts.
    EXPECT_EQ(Server.Dropping.Dropped(), 0);
}

TEST_F(KeptAlive, ADroppedRequestArrivesOnceAndIsToldAsTheFailureItIs)
{
    LaunchLoggedIn();
    Quiet();
    // Dropping starts only after the login, so the steps below fail at their own requests and not
    // for want of a name or credentials.
    Server.Dropping.DropsEveryRequest = true;
    const int before = Server.Dropping.Received();
    // An expected error is announced before the step that logs it.
    ExpectError("Server returned nothing");

    // The best wave waits for the next showing of the ranking.
    ProfileProgress::RecordEndlessBest(37);
    // This failure is awaited in the log, and the ranking list is then not asked for, as the
    // counts below show.
    Ask("MainPanel/Ranking", [&] { return WasLogged("addOrUpdateWuJinLevelRanks: Server returned nothing"); });
    EXPECT_TRUE(Engine::Preferences::Has(ProfileProgress::EndlessBestKey()));
    ExpectError("修改昵称失败");
    Rename("乙丙", [&] { return WasLogged("修改昵称失败"); });
    // A failed renaming leaves its panel open, so the test has to close it before going on.
    EXPECT_TRUE(UiDriver::IsShown("SetNickNamePanel"));
    Ui.Tap("SetNickNamePanel/Close");
    Ui.Tap("RankingPanel/Close");

    ExpectError("上传失败");
    Ask("MainPanel/Settings", [] { return UiDriver::IsShown("Upload"); });
    // The upload fails at the storage itself, so the server is never told of a finished upload.
    // The restore below fails one step earlier, at the server, and never reaches the stored file.
    Ask("Upload", Toasts("数据空 上传存档失败：云存储没有应答，请检查网络后再试"));
    ExpectError("读取存档失败");
    Ui.Tap("Restore");
    Ask("MessageBoxPanel/Line1/Button", Toasts("读取存档失败：服务器没有应答，请检查网络后再试"));

    // The showing of the settings asks for the day's counts, and so does the end of each transfer.
    EXPECT_EQ(Counts(), (Counted{{"/getTapTapToken", 1},
                                 {"/getUserData", 1},
                                 {"/getCloudStorageData", 4},
                                 {"/CloudStorageSts", 1},
                                 {"/addOrUpdateWuJinLevelRanks", 1},
                                 {"/setUserName", 1},
                                 {"/uploadReaderToCloudStorage", 1},
                                 {"/bucket/saves/1", 1}}));
    // Seven since the dropping began: one for the best wave, one for the name, three for the day's
    // counts, one for the upload and one for the restore.
    EXPECT_EQ(Server.Dropping.Received() - before, 7);
    EXPECT_EQ(Server.Dropping.Dropped(), 7);

    ExpectError("获取用户信息失败");
    // The server still drops everything, so the login ends at its first request: one more token
    // request, which makes eight.
    LaunchOnline();
    Quiet();
    EXPECT_FALSE(UserManager::Instance().IsLogin());
    EXPECT_EQ(Server.Dropping.CountOf("/getTapTapToken"), 2);
    EXPECT_EQ(Server.Dropping.Received() - before, 8);
}

} // namespace
