// The readers of what comes over the network.

#include "fuzz/fuzz_target.h"
#include "services/net/object_store.h"
#include "services/save_manager.h"
#include "services/user_manager.h"
#include "support/game/menu_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/ranking_panel.h"
#include "ui/menus/set_nick_name_panel.h"
#include "ui/menus/settings/save_panels.h"
#include "ui/menus/settings/setting_outsider_panel.h"

namespace Fuzz {
namespace {

using namespace UI::Panels;

// Holds a single object in memory and ignores the access data, so whatever is uploaded last is
// what the next download gets. The target reads and replaces that object directly.
class OneObjectStore final : public ObjectStore {
public:
    std::string Object;

    void Put(const ObjectAccess&, std::string bytes) override { Object = std::move(bytes); }
    std::string Get(const ObjectAccess&, Progress) override { return Object; }
};

/// A package that is refused must leave the player's files as they were.
class CloudTarget final : public Target {
public:
    CloudTarget()
    {
        // The plain pointer is taken before the engine becomes the owner and is usable as long as
        // the store stays installed. The base constructor has already started the game that it is
        // installed in.
        auto store = std::make_unique<OneObjectStore>();
        _store = store.get();
        Engine::Install<ObjectStore>(std::move(store));
    }

    std::vector<std::string> Seeds() override
    {
        // The profile and a small run are saved before packing, so that the package is not made
        // from an empty folder.
        AppSaveManager::Instance().Save();
        SaveManager::Instance().SaveDataFile(
            1, R"({"Id":"run","Time":1.5,"RenKoCount":1,"Builds":[{"X":1,"Info":"101"},{"X":4,"Y":3,"Info":"166"}]})",
            "第1周");
        return {PackedFiles()};
    }

private:
    // Packs the present files by a real upload and takes the result from the store, which
    // overwrites the object there.
    std::string PackedFiles()
    {
        Finish(SaveManager::Instance().UploadCloudStorage("package"));
        return _store->Object;
    }

    bool Read(std::string_view input) override
    {
        // The files are packed before the input is put in the store, since packing would replace
        // it. After a refusal they are packed again, and the two packages must match byte for
        // byte.
        const std::string before = PackedFiles();
        _store->Object = input;
        if (!Finish(SaveManager::Instance().ReaderCloudStorage("package"))) {
            if (PackedFiles() != before)
                throw std::runtime_error("a package that was refused has changed the saves");
            return false;
        }
        // The slots that came with the package are listed and painted at once, so that an entry
        // which cannot be shown fails on this input and not on a later one.
        UI::GetUI<SaveReadPanel>().Show();
        Paint();
        // Removal by id, here that of the run in the seed, is tried on the slots as the package
        // left them.
        SaveManager::Instance().RemoveDataFileByKey("run");
        return true;
    }

    OneObjectStore* _store;
};

/// An input is the reply to every call of a session, so the seed holds the members of them all.
class ServerTarget final : public Target {
public:
    ServerTarget()
    {
        auto server = std::make_unique<ScriptedServer>();
        _server = server.get();
        Engine::Install<Engine::HttpTransport>(std::move(server));
    }

    std::vector<std::string> Seeds() override
    {
        return {R"({"state": 0, "msg": "请稍后再试", "uid": "player", "token": "token", "data": {
            "nickName": "守城人", "urls": ["saves/player"], "todayUploadTimes": 1, "todayDownloadTimes": 2,
            "autoSaveTime": 1714564800, "autoSaveDes": "2024.5.1 12:00", "startTime": 1714564800,
            "expiredTime": 1714568400, "credentials": {"tmpSecretId": "a", "tmpSecretKey": "b", "sessionToken": "c"},
            "list": [{"rank": 1, "nickName": "甲", "level": 40}], "my": {"rank": 7, "nickName": "乙", "level": 3}}})"};
    }

private:
    // The replies are read in spawned tasks, where an exception ends up with the engine. That is
    // how a bad reply is refused, so Try lets such a log line pass. An exception that leaves Read
    // itself is still a fault.
    bool MayThrow() const override { return true; }

    bool Read(std::string_view input) override
    {
        // The server stays installed across inputs, so the requests of the last one are dropped
        // here.
        _server->Requests.clear();
        for (const char* call :
             {"getTapTapToken", "getUserData", "getCloudStorageData", "CloudStorageSts", "getWuJinLevelRanks"})
            _server->Replies[call] = input;

        UserManager& user = UserManager::Instance();
        // Logging out first keeps the login of an earlier input from counting for this one.
        // Neither task is waited for; the five frames below are the time they get.
        Spawn(Lifetime::Application(), user.Logout());
        Spawn(Lifetime::Application(), user.LoginTapTap());
        Step(5);
        user.CloudPackagePath();
        // Only the settings are opened under Guard. An exception that comes out of showing either
        // of the next two panels leaves Read and is reported.
        Engine::Guard("the settings", [] { UI::GetUI<SettingOutsiderPanel>().Show(); });
        UI::GetUI<RankingPanel>().Show();
        UI::GetUI<SetNickNamePanel>().Show();
        Step(3);
        Paint();
        // The screens are opened whether or not the login worked; the answer depends on the login
        // alone.
        return user.IsLogin();
    }

    ScriptedServer* _server;
};

} // namespace

std::unique_ptr<Target> MakeCloudTarget()
{
    return std::make_unique<CloudTarget>();
}

std::unique_ptr<Target> MakeServerTarget()
{
    return std::make_unique<ServerTarget>();
}

} // namespace Fuzz
