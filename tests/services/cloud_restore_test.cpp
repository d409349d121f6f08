#include "app/launch.h"
#include "engine/core/data_node.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "game/save/sample_runs.h"
#include "services/cos_manager.h"
#include "services/net/object_store.h"
#include "services/save_manager.h"
#include "services/test_server.h"
#include "services/user_manager.h"
#include "support/game/menu_fixture.h"
#include "support/test_disk.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>

namespace {

namespace Files = Engine::Files;
using Engine::DataNode;

/// The package's three members, each a JSON text of its own.
struct Members {
    std::string AppSave;
    std::string SaveInfos;
    std::string SaveData;

    static Members Of(const std::string& package)
    {
        const DataNode members = DataNode::ParseJson(package);
        return {members["AppSave"].AsText(), members["SaveInfos"].AsText(), members["SaveData"].AsText()};
    }

    std::string ToPackage() const
    {
        DataNode package(DataNode::Kind::Map);
        package.Set("AppSave", DataNode::FromText(AppSave));
        package.Set("SaveInfos", DataNode::FromText(SaveInfos));
        package.Set("SaveData", DataNode::FromText(SaveData));
        return package.ToJson();
    }

    std::string Run(int slot) const { return DataNode::ParseJson(SaveData).Items().at(slot).AsText(); }

    void SetRun(int slot, std::string text)
    {
        DataNode texts = DataNode::ParseJson(SaveData);
        texts.Items().at(slot) = DataNode::FromText(std::move(text));
        SaveData = texts.ToJson();
    }

    void SetTitle(int slot, const char* title)
    {
        DataNode titles = DataNode::ParseJson(SaveInfos);
        DataNode entry;
        if (title)
            entry.Set("Title", DataNode::FromText(title));
        titles.Items().at(slot) = std::move(entry);
        SaveInfos = titles.ToJson();
    }
};

/// A change made to the package in the store, and what the player is then told.
struct Damage {
    std::string Name;
    std::function<void(Members&)> Change;
    std::string Told;
};

/// The cloud restore of the settings screen, against a game server and an object store on the loopback address.
class CloudRestore : public MenuFixture {
protected:
    static constexpr const char* Package = "/bucket/saves/1";

    TestServer Server;

    void SetUp() override
    {
        Server.Answer("/getCloudStorageData",
                      R"({"data":{"urls":["saves/1"],"todayUploadTimes":0,"todayDownloadTimes":0,"autoSaveTime":1}})");
    }

    void TearDown() override { RestartEngine(); }

    void OpenCloudSettings()
    {
        LogIn();
        Until([] { return CosManager::Instance().HasCredentials(); });
        Ui.Tap("MainPanel/Settings");
        Until([] { return IsUsable("Restore"); });
    }

    /// As far as the menu, with the answers of the login in.
    void LogIn()
    {
        WriteVeteran();
        // The login waits for the server, which a busy machine may keep for longer than the frames of a launch.
        RestartEngine(Seed);
        LaunchGame({.ServerAddress = Server.Address, .StorageEndpoint = Server.Address, .StorageBucket = "bucket"});
        Ui.WaitUntilShown("GameLoadingPanel");
        Until([] { return !UiDriver::IsShown("GameLoadingPanel"); });
        Step(2);
        Until([] { return UserManager::Instance().NickName().has_value(); });
    }

    /// Steps until the condition holds, leaving the server real time to answer.
    void Until(const std::function<bool()>& condition) { Ui.WaitForServer(condition); }

    /// Steps until no request has come for a while: the screen has had every reply.
    void Quiet()
    {
        using Clock = std::chrono::steady_clock;
        int received = -1;
        for (auto quietSince = Clock::now(); Clock::now() - quietSince < std::chrono::milliseconds(300);) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::exchange(received, Server.RequestCount()) != received)
                quietSince = Clock::now();
        }
    }

    /// Restores as the player does, and answers what the screen then tells.
    std::string Restore()
    {
        const int downloads = Server.CountOf(Package);
        Ui.Tap("Restore");
        Ui.Tap("MessageBoxPanel/Line1/Button");
        // The dialog stays until the restore has ended.
        Until([&] { return Server.CountOf(Package) > downloads && !UiDriver::IsShown("MessageBoxPanel"); });
        return ToastText();
    }

    /// Every file of the data folder, with its bytes, and each folder in it with what it holds.
    std::map<std::string, std::string> Stored() const
    {
        std::map<std::string, std::string> stored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            const std::string name = std::filesystem::relative(entry.path(), DataFolder()).string();
            stored[name] = entry.is_regular_file() ? Files::Read(entry.path()) : "(folder)";
        }
        return stored;
    }

    std::filesystem::path SlotFile(int slot) const
    {
        return DataFolder() / fmt::format("SaveManager_Save_{}.save", slot);
    }

    /// The menu's sample run as the run of that id, begun that many seconds later.
    static std::string Run(const std::string& id, int seconds)
    {
        DataNode run = DataNode::ParseJson(Game::Save::SampleRuns::Backdrop());
        run.Set("Id", DataNode::FromText(id));
        run.Set("Time", DataNode::FromInteger(154 + seconds));
        return run.ToJson();
    }

    /// Uploads a run in every slot and a purse of 40 GongXun, then leaves other runs in slots 0 and 2 and 77 GongXun;
    /// answers the package.
    std::string UploadThenPlayOn()
    {
        SaveManager& slots = SaveManager::Instance();
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot)
            slots.SaveDataFile(slot, Run(fmt::format("uploaded {}", slot), 10 * slot), fmt::format("上传的{}", slot));
        Profile().GetResource()["GongXun"] = 40;
        Profile().Save();
        Ui.Tap("Upload");
        Until([] { return ToastText() == "上传存档成功"; });
        Quiet();

        Profile().GetResource()["GongXun"] = 77;
        Profile().Save();
        slots.SaveDataFile(0, Run("local 0", 100), "本地0");
        slots.SaveDataFile(2, Run("local 2", 200), "本地2");
        slots.RemoveDataFile(1);
        slots.RemoveDataFile(3);
        return Server.Last(Package).body;
    }

    /// Nothing has changed, on disk or in memory, since the files were as stored.
    void ExpectUnchanged(const std::map<std::string, std::string>& stored)
    {
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(Profile().GetResourceValue("GongXun"), 77);
        const SaveManager::SaveInfos& saves = SaveManager::Instance().Saves;
        EXPECT_TRUE(saves[0] && saves[0]->Title == "本地0" && !saves[1] && saves[2] && saves[2]->Title == "本地2" &&
                    !saves[3]);
    }
};

TEST_F(CloudRestore, RefusesAPackageWithAnyMemberThatALocalLoadWouldRefuseAndNamesIt)
{
    OpenCloudSettings();
    const std::string uploaded = UploadThenPlayOn();
    const std::map<std::string, std::string> stored = Stored();

    const auto told = [](const std::string& member) { return "读取存档失败：云存档中的" + member + "已损坏"; };
    std::vector<Damage> damages = {
        {"the profile cut", [](Members& members) { members.AppSave.resize(members.AppSave.size() / 2); },
         told("局外存档")},
        {"the profile as a list", [](Members& members) { members.AppSave = "[" + members.AppSave + "]"; },
         told("局外存档")},
        {"a purse as a list", [](Members& members) { members.AppSave = R"({"Resource":[40]})"; }, told("局外存档")},
        {"a purse below zero", [](Members& members) { members.AppSave = R"({"Resource":{"RongYu":-5}})"; },
         told("局外存档")},
        {"no profile", [](Members& members) { members.AppSave = ""; }, told("局外存档")},
        {"the list cut", [](Members& members) { members.SaveInfos.resize(members.SaveInfos.size() / 2); },
         told("存档列表")},
        {"a title as a number", [](Members& members) { members.SaveInfos = R"([{"Title":7},null,null,null])"; },
         told("存档列表")},
        {"no profile's member", [](Members& members) { members.AppSave = "{}"; }, told("局外存档")},
        {"the runs as numbers", [](Members& members) { members.SaveData = "[1,2,3,4]"; },
         told("自动保存、存档1、存档2、存档3")},
        {"a number and an object for runs",
         [](Members& members) {
             DataNode texts = DataNode::ParseJson(members.SaveData);
             texts.Items().at(1) = DataNode::FromInteger(7);
             texts.Items().at(3) = DataNode::ParseJson(members.Run(3));
             members.SaveData = texts.ToJson();
         },
         told("存档1、存档3")},
        {"three runs", [](Members& members) { members.SaveData = R"(["","",""])"; }, told("存档")},
        {"a run without its title", [](Members& members) { members.SetTitle(2, nullptr); }, told("存档2")},
        {"a title without its run", [](Members& members) { members.SetRun(3, ""); }, told("存档3")},
        {"an unknown country",
         [](Members& members) {
             DataNode run = DataNode::ParseJson(members.Run(2));
             run.Set("Country", DataNode::FromText("火星"));
             members.SetRun(2, run.ToJson());
         },
         told("存档2")},
        {"a stage beyond the last",
         [](Members& members) {
             DataNode run = DataNode::ParseJson(members.Run(1));
             run.Set("StageIndex", DataNode::FromInteger(9));
             members.SetRun(1, run.ToJson());
         },
         told("存档1")},
        // Read whole, but continuing would put up no town.
        {"a town without buildings",
         [](Members& members) {
             DataNode run = DataNode::ParseJson(members.Run(2));
             run.Set("Builds", DataNode(DataNode::Kind::List));
             members.SetRun(2, run.ToJson());
         },
         told("存档2")},
        {"a town off the board",
         [](Members& members) {
             DataNode run = DataNode::ParseJson(members.Run(0));
             for (DataNode& build : run.Find("Builds")->Items())
                 build.Set("X", DataNode::FromInteger(build["X"].AsInt() + 100));
             members.SetRun(0, run.ToJson());
         },
         told("自动保存")},
        {"the profile and two runs cut",
         [](Members& members) {
             members.AppSave.resize(100);
             for (const int slot : {1, 3})
                 members.SetRun(slot, members.Run(slot).substr(0, 100));
         },
         told("局外存档、存档1、存档3")},
    };
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
        const std::string name = SaveManager::SlotName(slot);
        damages.push_back({name + " cut",
                           [slot](Members& members) {
                               members.SetRun(slot, members.Run(slot).substr(0, members.Run(slot).size() / 2));
                           },
                           told(name)});
        damages.push_back({name + " in a list",
                           [slot](Members& members) { members.SetRun(slot, "[" + members.Run(slot) + "]"); },
                           told(name)});
    }

    ExpectError("读取失败");
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        Members members = Members::Of(uploaded);
        damage.Change(members);
        Server.Answer(Package, members.ToPackage());
        EXPECT_EQ(Restore(), damage.Told);
        ExpectUnchanged(stored);
    }

    Server.Answer(Package, "{\"AppSave\":");
    EXPECT_EQ(Restore(), "读取存档失败：云存档已损坏");
    ExpectUnchanged(stored);

    // The package as it was uploaded: every file becomes the package's.
    Server.Answer(Package, uploaded);
    EXPECT_EQ(Restore(), "读取存档成功");
    const Members members = Members::Of(uploaded);
    EXPECT_EQ(Files::Read(DataFolder() / "SaveManager_AppSave.config"), members.AppSave);
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot)
        EXPECT_EQ(Files::Read(SlotFile(slot)), members.Run(slot)) << slot;
    EXPECT_EQ(Engine::Preferences::GetText(SaveManager::KeySave), members.SaveInfos);
    EXPECT_EQ(Profile().GetResourceValue("GongXun"), 40);
    EXPECT_EQ(SaveManager::Instance().Saves[3]->Title, "上传的3");
}

// Whatever stands in the way of the last file, or of the list after all files: every file is put back as it was.
TEST_F(CloudRestore, AWriteThatFailsPartWayPutsBackEveryFile)
{
    OpenCloudSettings();
    const std::string uploaded = UploadThenPlayOn();
    ExpectError("cannot replace");
    ExpectError("读取存档失败");

    const std::filesystem::path preferences = DataFolder() / Engine::Preferences::FileName;
    const std::string settings = Files::Read(preferences);
    for (const std::filesystem::path& inTheWay : {SlotFile(3), preferences}) {
        SCOPED_TRACE(inTheWay.filename().string());
        std::filesystem::remove(inTheWay);
        Files::Write(inTheWay / "a file of the player's", "kept");
        const std::map<std::string, std::string> stored = Stored();
        EXPECT_EQ(Restore(), "读取存档失败：" + inTheWay.string() + " 挡住了保存，请把它移走");
        ExpectUnchanged(stored);
        std::filesystem::remove_all(inTheWay);
    }
    Files::Write(preferences, settings);
    Server.Answer(Package, uploaded);
    EXPECT_EQ(Restore(), "读取存档成功");
    EXPECT_EQ(Files::Read(SlotFile(3)), Members::Of(uploaded).Run(3));
}

// A file whose folder cannot be synced is in place all the same, and is put back as one that was replaced: the old
// file, not the package's, is what the failure leaves there, and its second name is not removed with it.
TEST_F(CloudRestore, ASyncThatFailsPartWayPutsBackEveryFile)
{
    OpenCloudSettings();
    const std::string uploaded = UploadThenPlayOn();
    ExpectError("cannot be synced");
    const std::filesystem::path profile = DataFolder() / "SaveManager_AppSave.config";
    for (const std::filesystem::path& failing : {profile, SlotFile(2), DataFolder() / Engine::Preferences::FileName}) {
        SCOPED_TRACE(failing.filename().string());
        const std::map<std::string, std::string> stored = Stored();
        {
            const Files::FolderSyncs syncs(failing);
            EXPECT_EQ(Restore(), "读取存档失败：" + failing.string() + " 无法写入：Input/output error");
        }
        ExpectUnchanged(stored);
    }
    Server.Answer(Package, uploaded);
    EXPECT_EQ(Restore(), "读取存档成功");
    EXPECT_EQ(Files::Read(SlotFile(2)), Members::Of(uploaded).Run(2));
}

/// Made before the fixture, so that its data folder lies on the disk from the start.
struct OnTestDisk {
    TestDisk Disk;
};

/// The restore on a small disk of its own, filled or made read only beneath the game; false for read only.
class CloudRestoreOnADisk : private OnTestDisk, public CloudRestore, public testing::WithParamInterface<bool> {
protected:
    using OnTestDisk::Disk;
};

// The player learns why, and what to do about it, and every file stays as it was.
TEST_P(CloudRestoreOnADisk, ThatRefusesItsFilesNamesTheCauseAndChangesNothing)
{
    if (!Disk.Refusal().empty())
        GTEST_SKIP() << Disk.Refusal();
    const bool isFull = GetParam();
    OpenCloudSettings();
    Server.Answer(Package, UploadThenPlayOn());
    const std::map<std::string, std::string> stored = Stored();
    if (isFull)
        Disk.Fill();
    else
        Disk.SetReadOnly(DataFolder());
    ExpectError(isFull ? "No space left on device" : "Read-only file system");

    // The first file that it writes, told by its own name and not by that of the copy made beside it.
    const std::string profile = (DataFolder() / "SaveManager_AppSave.config").string();
    EXPECT_EQ(
        Restore(),
        isFull ? fmt::format("读取存档失败：磁盘已满，{} 无法写入。请腾出磁盘空间后再试", profile)
               : fmt::format("读取存档失败：磁盘是只读的，{} 无法写入。请检查存档所在的磁盘是否被设为只读", profile));
    // Grown to its full size.
    RunFor(0.5f);
    Ui.TakePictures(isFull ? "RestoreFailed-Full" : "RestoreFailed-ReadOnly");
    EXPECT_EQ(TopPanel(), "TipsPanel(Clone)") << UiDriver::AllText();
    // Taking it back removes only what it wrote, and none of the names that it never made is an error.
    EXPECT_FALSE(WasLogged("Unhandled error"));
    Disk.Empty();
    Disk.SetWritable();
    ExpectUnchanged(stored);
}

// An upload only reads: a disk that takes no writes sends every file whole, and the player hears of no failure.
TEST_P(CloudRestoreOnADisk, AnUploadFromItSendsEveryFile)
{
    if (!Disk.Refusal().empty())
        GTEST_SKIP() << Disk.Refusal();
    OpenCloudSettings();
    UploadThenPlayOn();
    const std::map<std::string, std::string> stored = Stored();
    if (GetParam())
        Disk.Fill();
    else
        Disk.SetReadOnly(DataFolder());
    const int uploads = Server.CountOf(Package);
    Ui.Tap("Upload");
    Until([&] { return Server.CountOf(Package) > uploads && ToastText() == "上传存档成功"; });
    Disk.Empty();
    Disk.SetWritable();
    const Members members = Members::Of(Server.Last(Package).body);
    EXPECT_EQ(members.AppSave, stored.at("SaveManager_AppSave.config"));
    for (const int slot : {0, 2})
        EXPECT_EQ(members.Run(slot), stored.at(SlotFile(slot).filename().string())) << slot;
    for (const int slot : {1, 3})
        EXPECT_EQ(members.Run(slot), "") << slot;
    ExpectUnchanged(stored);
}

INSTANTIATE_TEST_SUITE_P(, CloudRestoreOnADisk, testing::Bool(),
                         [](const auto& row) { return row.param ? "Full" : "ReadOnly"; });

/// An answer of the store's, and the cause that the player is told of the transfer that it ends.
struct StoreAnswer {
    int Status;
    const char* Body;
    const char* Told;
};

// The player learns what the store said, in the game's words, and nothing that its reply quoted; no file changes.
TEST_F(CloudRestore, ATransferThatTheStoreRefusesNamesItsAnswerAndNoCredential)
{
    OpenCloudSettings();
    Server.Answer(Package, UploadThenPlayOn());
    const std::map<std::string, std::string> stored = Stored();
    ExpectError("上传失败");
    ExpectError("下载失败");
    ExpectError("读取失败");
    const StoreAnswer answers[] = {
        {403,
         "<Error><Code>SignatureDoesNotMatch</Code><Message>SECRET-key</Message>"
         "<StringToSign>SECRET-session</StringToSign></Error>",
         "云存储拒绝了访问（403 SignatureDoesNotMatch）"},
        {404, "<Error><Code>NoSuchBucket</Code><BucketName>SECRET-key</BucketName></Error>",
         "云存储中没有找到云存档（404 NoSuchBucket）"},
        {503, "SECRET-session is not welcome", "云存储暂时无法使用（503），请稍后再试"},
        {400, "<Error><Code>InvalidArgument</Code></Error>", "云存储拒绝了请求（400 InvalidArgument）"},
        // What a hostile store may put in its code: the credentials it was sent, or a piece of them, the shape of the
        // signature, the game's own markup, or more than a code ever holds. The request id goes only to the log.
        {403, "<Error><Code>SECRET-session</Code></Error>", "云存储拒绝了访问（403）"},
        {403, "<Error><Code>AccessDeniedSECRET-key</Code><RequestId>SECRET-session</RequestId></Error>",
         "云存储拒绝了访问（403）"},
        {403, "<Error><Code>SignatureDoesNotMatch</Code><RequestId>xSECRET-keyx</RequestId></Error>",
         "云存储拒绝了访问（403 SignatureDoesNotMatch）"},
        {403, "<Error><Code>5d41402abc4b2a76b9719d911017c592aab2f0d0c8cf2d5e3b2b0e1c2a3f4e5d</Code></Error>",
         "云存储拒绝了访问（403）"},
        {400, "<Error><Code><color=#FF0000>红</color></Code></Error>", "云存储拒绝了请求（400）"},
        {400, "<Error><Code>&lt;size=90&gt;Big</Code></Error>", "云存储拒绝了请求（400）"},
        {400, "<Error><Code>Line\nBreak</Code></Error>", "云存储拒绝了请求（400）"},
        {400,
         "<Error><Code>TooLong0TooLong1TooLong2TooLong3TooLong4TooLong5TooLong6TooLong7"
         "TooLong8</Code></Error>",
         "云存储拒绝了请求（400）"},
    };
    for (const auto& [status, body, told] : answers) {
        SCOPED_TRACE(body);
        Server.Answer(Package, body, status);
        Ui.Tap("Upload");
        Until([] { return Engine::Contains(ToastText(), "上传存档失败"); });
        EXPECT_EQ(ToastText(), std::string("数据空 上传存档失败：") + told);
        Quiet();
        EXPECT_EQ(Restore(), std::string("读取存档失败：") + told);
        Quiet();
    }
    ExpectUnchanged(stored);
    EXPECT_FALSE(WasLogged("SECRET"));
}

// Removed from under the game, or emptied: the slot still names the run, but the package holds only what can be
// continued, and is taken back whole.
TEST_F(CloudRestore, APackageUploadedBesideATitleWhoseRunIsGoneIsTakenBack)
{
    OpenCloudSettings();
    SaveManager& slots = SaveManager::Instance();
    slots.SaveDataFile(1, Run("gone", 0), "已删除");
    slots.SaveDataFile(2, Run("emptied", 0), "已清空");
    slots.SaveDataFile(3, Run("kept", 0), "保留");
    std::filesystem::remove(SlotFile(1));
    Files::Write(SlotFile(2), "");
    Ui.Tap("Upload");
    Until([] { return ToastText() == "上传存档成功"; });
    Quiet();

    EXPECT_EQ(Restore(), "读取存档成功");
    EXPECT_FALSE(slots.Saves[1] || slots.Saves[2]);
    EXPECT_EQ(slots.Saves[3]->Title, "保留");
    EXPECT_FALSE(Files::Exists(SlotFile(1)) || Files::Exists(SlotFile(2)));
}

/// The data folder as a kill before each step of a restore leaves it, and then the real start on each such folder.
class CutRestore : public CloudRestore {
protected:
    /// What a start has to find, all of it as before the restore or all of it as the package has it: each file of the
    /// data folder but the settings, whose play time moves on, and the list of slots that they hold.
    struct State {
        std::map<std::string, std::string> Files;
        /// The run of each listed slot, by the run's id, under its title.
        std::map<int, std::pair<std::string, std::string>> Runs;
    };

    std::filesystem::path Cuts() const { return DataFolder().string() + "-cuts"; }

    void TearDown() override
    {
        std::filesystem::remove_all(Cuts());
        CloudRestore::TearDown();
    }

    State Found() const
    {
        State found{Stored()};
        found.Files.erase(Engine::Preferences::FileName);
        found.Files["(list)"] = Engine::Preferences::GetText(SaveManager::KeySave);
        return found;
    }

    /// The names whose bytes differ, or that only one of them holds.
    static std::string Differences(const State& found, const State& expected)
    {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : found.Files) {
            const auto other = expected.Files.find(name);
            if (other == expected.Files.end() || other->second != bytes)
                names.push_back(name);
        }
        for (const auto& [name, bytes] : expected.Files) {
            if (!found.Files.contains(name))
                names.push_back(name + " (missing)");
        }
        return Engine::Join(names, ", ");
    }

    static void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().filename() != ".tarnholm.lock")
                std::filesystem::copy(entry.path(), to / entry.path().filename(),
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::copy_symlinks);
        }
    }

    /// Copies of the data folder as it lies before each step that `restore` takes.
    std::vector<std::filesystem::path> CutAtEachStep(const std::function<void()>& restore)
    {
        std::vector<std::filesystem::path> cuts;
        {
            const SaveManager::RestoreSteps steps([&] {
                cuts.push_back(Cuts() / std::to_string(std::distance(std::filesystem::directory_iterator(Cuts()),
                                                                     std::filesystem::directory_iterator())));
                CopyFiles(DataFolder(), cuts.back());
            });
            std::filesystem::create_directories(Cuts());
            restore();
        }
        return cuts;
    }

    /// Starts the game on the folder as the cut left it: the files that the game was killed with, and no other.
    void StartAfter(const std::filesystem::path& cut)
    {
        StopEngine();
        std::vector<std::filesystem::path> present;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            if (entry.path().filename() != ".tarnholm.lock")
                present.push_back(entry.path());
        for (const auto& entry : present)
            std::filesystem::remove_all(entry);
        CopyFiles(cut, DataFolder());
        Launch();
    }

    /// Every file is as the state has it, and 继续游戏 offers each listed run under its title; the one at `pick`
    /// among them is continued.
    void ExpectStarted(const State& expected, std::size_t pick)
    {
        EXPECT_EQ(Differences(Found(), expected), "");
        EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
        if (UiDriver::IsShown("MessageBoxPanel"))
            Ui.TapText("确认");
        Ui.TapText("继续游戏");
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            const auto run = expected.Runs.find(slot);
            EXPECT_THAT(UiDriver::Text(fmt::format("SaveReadPanel/Slot{}", slot)),
                        testing::HasSubstr(run == expected.Runs.end() ? "空存档" : run->second.second))
                << slot;
        }
        const auto run = std::next(expected.Runs.begin(), static_cast<long>(pick % expected.Runs.size()));
        Ui.Tap(fmt::format("SaveReadPanel/Slot{}", run->first));
        Ui.Tap("SaveReadPanel/Load");
        FinishLoading();
        ASSERT_FALSE(Mode().Info.IsMainUI);
        EXPECT_EQ(Mode().Save->GetId(), run->second.first);
    }
};

// The package leaves slot 3 empty, fills slot 2 that was, and replaces slot 1, whose file the list does not name: each
// kind of change to a file, and the kill before each step of it. A restore that fails leaves every name as it was,
// also where it is killed while it is taken back.
TEST_F(CutRestore, AStartAfterAKillAtAnyStepFindsEveryFileAsBeforeOrAsThePackageHasIt)
{
    OpenCloudSettings();
    SaveManager& slots = SaveManager::Instance();
    for (int slot = 0; slot < 3; ++slot)
        slots.SaveDataFile(slot, Run(fmt::format("uploaded {}", slot), 10 * slot), fmt::format("上传的{}", slot));
    slots.RemoveDataFile(3);
    Profile().GetResource()["GongXun"] = 40;
    Profile().Save();
    Ui.Tap("Upload");
    Until([] { return ToastText() == "上传存档成功"; });
    Quiet();
    const State package = {
        Found().Files,
        {{0, {"uploaded 0", "上传的0"}}, {1, {"uploaded 1", "上传的1"}}, {2, {"uploaded 2", "上传的2"}}}};

    Profile().GetResource()["GongXun"] = 77;
    Profile().Save();
    slots.SaveDataFile(0, Run("local 0", 100), "本地0");
    slots.SaveDataFile(3, Run("local 3", 300), "本地3");
    slots.RemoveDataFile(1);
    slots.RemoveDataFile(2);
    Files::Write(SlotFile(1), "a run that the list does not name");
    const State before = {Found().Files, {{0, {"local 0", "本地0"}}, {3, {"local 3", "本地3"}}}};

    ExpectError("读取存档失败");
    std::filesystem::create_directory(SlotFile(2));
    State blocked = before;
    blocked.Files["SaveManager_Save_2.save"] = "(folder)";
    const std::vector<std::filesystem::path> failing =
        CutAtEachStep([&] { EXPECT_THAT(Restore(), testing::HasSubstr("挡住了保存")); });
    EXPECT_EQ(Differences(Found(), blocked), "");
    std::filesystem::remove(SlotFile(2));

    const std::vector<std::filesystem::path> cuts = CutAtEachStep([&] { EXPECT_EQ(Restore(), "读取存档成功"); });
    State after = package;
    after.Files.erase("SaveManager_Save_3.save");
    after.Files["SaveManager_Save_1.save.unlisted"] = "a run that the list does not name";
    EXPECT_EQ(Differences(Found(), after), "");
    EXPECT_GT(cuts.size(), 15U);

    ExpectError("云存档读取无法完成");
    for (std::size_t step = 0; step < failing.size(); ++step) {
        SCOPED_TRACE(fmt::format("killed before step {} of the restore that fails", step));
        StartAfter(failing[step]);
        ExpectStarted(blocked, step);
    }
    for (std::size_t step = 0; step < cuts.size(); ++step) {
        SCOPED_TRACE(fmt::format("killed before step {} of the restore", step));
        StartAfter(cuts[step]);
        const State found = Found();
        ASSERT_TRUE(found.Files == before.Files || found.Files == after.Files)
            << "unlike before in " << Differences(found, before) << "; unlike after in " << Differences(found, after);
        ExpectStarted(found.Files == before.Files ? before : after, step);
    }
}

/// When each frame of the game's loop was drawn, by the wall clock.
class FrameTimes final : public Engine::System {
public:
    using Clock = std::chrono::steady_clock;

    void OnPhase(Engine::Phase phase) override
    {
        if (phase == Engine::Phase::Draw)
            _times.push_back(Clock::now());
    }

    void Clear() { _times.clear(); }
    int Count() const { return static_cast<int>(_times.size()); }

    Clock::duration LongestWait() const
    {
        Clock::duration longest{};
        for (std::size_t frame = 1; frame < _times.size(); ++frame)
            longest = std::max(longest, _times[frame] - _times[frame - 1]);
        return longest;
    }

private:
    std::vector<Clock::time_point> _times;
};

/// The game's store while it lives: bound and listening, so that the system accepts each connection, but never served.
struct SilentStore {
    static constexpr int TimeoutSeconds = 2;
    static constexpr std::chrono::seconds Timeout{TimeoutSeconds};
    httplib::Server Socket;

    SilentStore()
    {
        const int port = Socket.bind_to_any_port("127.0.0.1");
        Engine::Install<ObjectStore>(
            std::make_unique<S3ObjectStore>(fmt::format("http://127.0.0.1:{}", port), TimeoutSeconds));
    }
};

/// The wait since `began` lasted the silent store's time-out, and no frame was kept waiting for half of it.
void ExpectFramesAllAlong(const FrameTimes& frames, FrameTimes::Clock::time_point began)
{
    EXPECT_GE(FrameTimes::Clock::now() - began, SilentStore::Timeout);
    EXPECT_LT(frames.LongestWait(), SilentStore::Timeout / 2) << frames.Count() << " frames";
}

// A store that takes the connection and then says nothing: the frames go on while the transfer waits, the wait is told
// and holds every other button, and the time-out is told as any failure, with nothing changed.
TEST_F(CloudRestore, AStoreThatNeverAnswersLeavesTheGameRunningUntilItsTimeOutIsTold)
{
    using namespace std::chrono_literals;
    OpenCloudSettings();
    UploadThenPlayOn();
    const SilentStore silent;
    FrameTimes& frames = Engine::Install<FrameTimes>(std::make_unique<FrameTimes>());
    ExpectError("上传失败 Timeout");
    ExpectError("下载失败 Timeout");
    ExpectError("读取失败 nothing was downloaded");

    struct Transfer {
        const char* Name;
        std::function<void()> Begin;
        const char* Wait;
        const char* Told;
    };
    const Transfer transfers[] = {
        {"upload", [&] { Ui.Tap("Upload"); }, "正在上传存档，请稍候……",
         "数据空 上传存档失败：云存储没有应答，请检查网络后再试"},
        {"restore",
         [&] {
             Ui.Tap("Restore");
             Ui.Tap("MessageBoxPanel/Line1/Button");
         },
         "正在读取云存档，请稍候……", "读取存档失败：云存储没有应答，请检查网络后再试"},
    };
    for (const Transfer& transfer : transfers) {
        SCOPED_TRACE(transfer.Name);
        const std::map<std::string, std::string> stored = Stored();
        const int recorded = Server.CountOf("/uploadSaveToCloudStorage");
        frames.Clear();
        const auto began = FrameTimes::Clock::now();
        transfer.Begin();
        EXPECT_EQ(UiDriver::Text("MessageBoxPanel/Context"), transfer.Wait);
        for (const char* held : {"SettingOutsiderPanel/Close", "Upload", "Restore"})
            EXPECT_FALSE(UiDriver::IsReachable(UiDriver::Control(held))) << held;
        Until([] { return !UiDriver::IsShown("MessageBoxPanel"); });
        ExpectFramesAllAlong(frames, began);
        EXPECT_EQ(ToastText(), transfer.Told);
        Quiet();
        ExpectUnchanged(stored);
        EXPECT_EQ(Server.CountOf("/uploadSaveToCloudStorage"), recorded);
    }
}

// The hourly upload at a game's end, to a store that never answers: the frames go on behind the loading screen, which
// stays until the time-out, and then the menu comes.
TEST_F(CloudRestore, TheUploadAtAGamesEndWaitsBehindTheLoadingScreen)
{
    LogIn();
    Until([] { return CosManager::Instance().HasCredentials(); });
    const SilentStore silent;
    FrameTimes& frames = Engine::Install<FrameTimes>(std::make_unique<FrameTimes>());
    ExpectError("上传失败 Timeout");

    Ui.TapText("开始游戏");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    Ui.Tap("GameModeDefaultPanel/Setting");
    // An hour on the clock of real time, with the game held by the settings: the upload is due.
    Skip(3600);
    Ui.TapText("返回主菜单");
    Ui.TapText("确认");
    frames.Clear();
    const auto began = FrameTimes::Clock::now();
    Until([] { return !UiDriver::IsShown("GameLoadingPanel"); });
    ExpectFramesAllAlong(frames, began);
    EXPECT_TRUE(UiDriver::IsShown("MainPanel"));
    EXPECT_TRUE(WasLogged("数据空自动存档失败"));
}

// The town behind the menu that falls an hour on is followed by the next at once, while its upload waits for a store
// that never answers; the upload is over only after the time-out.
TEST_F(CloudRestore, TheTownBehindTheMenuDoesNotWaitForItsUpload)
{
    LogIn();
    Until([] { return CosManager::Instance().HasCredentials(); });
    const SilentStore silent;
    ExpectError("上传失败 Timeout");

    Skip(3600);
    const Handle<GameModeDefault> fallen(&GameModeDefault::Running());
    fallen->GetProcedure<DBattleStageProcedure>().SwitchToState(DBattleStageProcedure::Procedure::战斗失败);
    const auto began = std::chrono::steady_clock::now();
    Until([&] { return !fallen && GameModeDefault::Current() && !Manager::GameModeManager::Instance().IsLoading(); });
    EXPECT_LT(std::chrono::steady_clock::now() - began, SilentStore::Timeout);
    EXPECT_TRUE(GameModeDefault::Running().Info.IsMainUI);
    EXPECT_FALSE(WasLogged("数据空自动存档失败"));
    Until([this] { return WasLogged("数据空自动存档失败"); });
    EXPECT_TRUE(UiDriver::IsShown("MainPanel"));
}

// A town that ends behind the menu while a restore waits for the store makes its hourly upload after the restore, of
// the files that the restore put in place: the state that the player gave up never takes the place of the cloud's
// package.
TEST_F(CloudRestore, AnUploadThatComesWhileARestoreWaitsGoesAfterIt)
{
    OpenCloudSettings();
    UploadThenPlayOn();
    Server.Delay(Package, std::chrono::milliseconds(500));
    const int transfers = Server.CountOf(Package);
    Ui.Tap("Restore");
    Ui.Tap("MessageBoxPanel/Line1/Button");
    Until([&] { return Server.CountOf(Package) > transfers; });
    // An hour on, a game ends.
    Skip(3600);
    Spawn(Lifetime::Application(), SaveManager::Instance().TryAutoSaveCloudStorage());
    Until([] { return !UiDriver::IsShown("MessageBoxPanel"); });
    EXPECT_EQ(ToastText(), "读取存档成功");
    Until([&] { return Server.CountOf(Package) == transfers + 2; });
    Quiet();
    EXPECT_EQ(Profile().GetResourceValue("GongXun"), 40);
    const httplib::Request upload = Server.Last(Package);
    EXPECT_EQ(upload.method, "PUT");
    EXPECT_EQ(Members::Of(upload.body).AppSave, Files::Read(DataFolder() / "SaveManager_AppSave.config"));
    EXPECT_EQ(Members::Of(upload.body).Run(1), Run("uploaded 1", 10));
}

// Refused at the login, the credentials are asked for again by the first transfer, which waits for them.
TEST_F(CloudRestore, TheFirstTransferAfterTheCredentialsFailedWaitsForTheirRenewal)
{
    ExpectError("CloudStorageSts: HTTP status 500");
    for (const auto& [press, told] : {std::pair{"Upload", "上传存档成功"}, std::pair{"Restore", "读取存档成功"}}) {
        SCOPED_TRACE(press);
        Server.Answer("/CloudStorageSts", "", 500);
        const int refused = Server.CountOf("/CloudStorageSts");
        LogIn();
        Until([&] { return Server.CountOf("/CloudStorageSts") > refused; });
        Quiet();
        Server.HandOutCredentials("id");
        Ui.Tap("MainPanel/Settings");
        Until([] { return IsUsable("Restore"); });
        const int transfers = Server.CountOf(Package);
        Ui.Tap(press);
        if (std::string_view(press) == "Restore")
            Ui.Tap("MessageBoxPanel/Line1/Button");
        Until([] { return !UiDriver::IsShown("MessageBoxPanel"); });
        EXPECT_EQ(ToastText(), told);
        EXPECT_EQ(Server.CountOf(Package), transfers + 1);
        Quiet();
    }
}

// Whether the server fails or refuses, the panel says that it does not know the cloud's state, not that there is no
// cloud save.
TEST_F(CloudRestore, ACloudStateThatCannotBeFetchedIsToldAsSuch)
{
    ExpectError("getCloudStorageData: HTTP status 500");
    for (const auto& [body, status] : {std::pair{"", 500}, std::pair{R"({"state":3,"msg":"服务器繁忙"})", 200}}) {
        SCOPED_TRACE(status);
        Server.Answer("/getCloudStorageData", body, status);
        LogIn();
        const int fetches = Server.CountOf("/getCloudStorageData");
        Ui.Tap("MainPanel/Settings");
        Until([&] { return Server.CountOf("/getCloudStorageData") > fetches; });
        Quiet();
        EXPECT_EQ(UiDriver::Text("CloudState"), "无法读取云存档的状态");
        EXPECT_FALSE(IsUsable("Upload") || IsUsable("Restore"));
    }
}

} // namespace
