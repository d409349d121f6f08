/*
 * Exercises the game's online services against an HTTP server in the same process: login, API
 * calls, credentials and the transfer of cloud saves. The fixture gives one server both roles, the
 * game's API and the object store, so the requests to either can be checked in one place. Most
 * tests log in, script a reply, run a call with Finish, which steps frames until its task is done,
 * and then check requests, log and singletons. A reply has to be scripted before the call it is
 * meant for.
 */
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "game/save/sample_runs.h"
#include "services/app.h"
#include "services/app_save_manager.h"
#include "services/cos_manager.h"
#include "services/net/api_game.h"
#include "services/save_manager.h"
#include "services/services_fixture.h"
#include "services/taptap_manager.h"
#include "services/test_server.h"
#include "services/user_manager.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class Online : public ServicesFixture {
protected:
    static constexpr const char* Package = "/bucket/saves/玩家 1";

    // Belongs to the derived fixture, so it is destroyed before the base is; TearDown therefore
    // restarts the engine while the server still runs.
    TestServer Server;

    void TearDown() override
    {
        // The tests put this word into tokens, keys and messages, so each test of the fixture also
        // shows that none of them reached the log.
        EXPECT_FALSE(WasLogged("SECRET"));
        // The server waits for its open connections.
        RestartEngine();
    }

    void Launch()
    {
        ServicesFixture::Launch(
            {.ServerAddress = Server.Address, .StorageEndpoint = Server.Address, .StorageBucket = "bucket"});
    }

    // Calls no login itself: the start of the game logs in through TapTap, and this waits for
    // results that may come after the menu. Transfers need the cloud path and the credentials.
    void LogIn()
    {
        Launch();
        const auto isReady = [] {
            return User().NickName() && User().CloudPackagePath() && CosManager::Instance().HasCredentials();
        };
        ASSERT_TRUE(Await(isReady));
    }

    static UserManager& User() { return UserManager::Instance(); }
    static SaveManager& Slots() { return SaveManager::Instance(); }
};

} // namespace

TEST_F(Online, EveryCallHasItsWireForm)
{
    LogIn();
    EXPECT_TRUE(User().IsTaptap());
    EXPECT_THAT(Server.Last("TapTap").target,
                testing::MatchesRegex(R"(/getTapTapToken\?uuId=\w{32}&keyId=local&macKey=local)"));

    // The user id stands here in its encoded form, where a plus sign is a space: below, 'A b+c'
    // goes out as 'A+b%2bc'.
    const std::string session = "uuId=taptap_a+b&token=SECRET-token";
    // Escapes have lower-case hex digits, and parentheses stay as they are. The description of a
    // save ends in '(&isauto=1)' if the flag is true and in '()' if not. The entries are
    // functions, so that no request starts before the loop reaches it.
    const std::pair<std::function<App::Reply()>, std::string> calls[] = {
        {[] { return App::GetVisitorToken("玩"); }, "/getVisitorToken?uuId=%e7%8e%a9"},
        {[] { return App::ApiTokenVerify("A b+c", "t"); }, "/verifyToken?uuId=A+b%2bc&token=t"},
        {[] { return App::ApiUploadSaveToCloudStorage("2024.5.6 07:08", true); },
         "/uploadSaveToCloudStorage?" + session + "&index=0&des=2024.5.6+07%3a08(&isauto=1)"},
        {[] { return App::ApiUploadSaveToCloudStorage("x", false); },
         "/uploadSaveToCloudStorage?" + session + "&index=0&des=x()"},
        {App::ApiUploadReaderToCloudStorage, "/uploadReaderToCloudStorage?" + session},
        {App::ApiGetCloudStorageInfo, "/getCloudStorageData?" + session},
        {App::ApiGetCloudStorageSts, "/CloudStorageSts?" + session},
        {[] { return App::ApiAddOrUpdateWuJinLevelRanks(31); },
         "/addOrUpdateWuJinLevelRanks?" + session + "&name=%e7%94%b2%26%e4%b9%99&level=31"},
        {App::ApiGetWuJinLevelRanks, "/getWuJinLevelRanks?uuId=taptap_a+b"},
        {App::ApiGetUserData, "/getUserData?uuId=taptap_a+b"},
        {[] { return App::ApiSetUserName("a=b"); }, "/setUserName?" + session + "&name=a%3db"},
    };
    for (const auto& [call, target] : calls) {
        EXPECT_TRUE(App::IsSuccess(Finish(call())));
        EXPECT_EQ(Server.Last().target, target);
    }
}

TEST_F(Online, PostsCarryJsonOrAForm)
{
    LogIn();
    Tool::Quenlo client({.BaseURL = Server.Address, .Header = {{"Content-Type", "text/plain"}}});
    Server.Answer("/news", R"({"state":2,"msg":"m","data":[4]})");
    EXPECT_EQ(Finish(client.GetNews<std::vector<int>>("news")).data, std::vector{4});

    // An object goes out as JSON, while the pairs given to PostByte go out as a form, with a plus
    // sign for a space and %26 for an ampersand.
    Finish(client.Post<Engine::DataNode>("record", Tool::QuenloData<int>{3}));
    EXPECT_EQ(Server.Last().body, R"({"Data":3})");
    EXPECT_EQ(Server.Last().get_header_value("Content-Type"), "text/plain");
    Finish(client.PostByte("form", {{"a", "1 2"}, {"b", "&"}}));
    EXPECT_EQ(Server.Last().body, "a=1+2&b=%26");
    EXPECT_THROW(Finish(App::API().Post("news", {{"k", "v"}})), Tool::RequestError);
    EXPECT_EQ(Server.Last().body, R"({"k":"v"})");
}

TEST_F(Online, ABadReplyFailsTheCallAndARefusalIsShown)
{
    LogIn();
    // An error status over valid JSON, markup, an empty body, an array instead of an object, and a
    // state that is text. Each must end in an exception whose message does not give away the token
    // that the request carries.
    const std::pair<const char*, int> failures[] = {
        {"{}", 500}, {"<html>", 200}, {"", 200}, {"[]", 200}, {R"({"state":"0"})", 200}};
    for (const auto& [body, status] : failures) {
        Server.Answer("/setUserName", body, status);
        EXPECT_THAT([&] { Finish(App::ApiSetUserName("x")); },
                    testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("SECRET"))))
            << body;
    }

    // A well-formed refusal is a different case: the call returns normally, IsSuccess is false for
    // state 3, and the server's message is on the tips panel after two more frames.
    Server.Answer("/setUserName", R"({"state":3,"msg":"名字已被使用"})");
    EXPECT_FALSE(App::IsSuccess(Finish(App::ApiSetUserName("x"))));
    Step(2);
    EXPECT_EQ(UiDriver::Text("TipsPanel"), "名字已被使用");
}

TEST_F(Online, AFailedLoginStillReachesTheMenuLoggedOut)
{
    ExpectError("获取用户信息失败");
    // A state of 1 in spite of a user id and token, a reply without a token, and one that is not
    // JSON. Launch itself asserts that the menu is reached each time.
    for (const char* reply : {R"({"state":1,"uid":"u","token":"t"})", R"({"uid":"u"})", "rubbish"}) {
        Server.Answer("/getTapTapToken", reply);
        Launch();
        Step(3);
        EXPECT_FALSE(User().IsLogin() || TaptapManager::Instance().hasCheckedCompliance) << reply;
    }
    Server.Answer("/getVisitorToken", R"({"state":1,"uid":"u","token":"t"})");
    Finish(User().LoginVisitor("u"));
    EXPECT_FALSE(User().IsLogin());

    ServicesFixture::Launch({.ServerAddress = "http://127.0.0.1:1"});
    EXPECT_FALSE(User().IsLogin());
}

TEST_F(Online, AStalledServerTimesOut)
{
    LogIn();
    EXPECT_EQ(App::API().Config.Timeout, 30);
    httplib::Server silent;
    // Replaced only after the login, which needs a server that answers. The limit drops from 30 to
    // 1 so that it runs out well before the 20 seconds after which Await gives up.
    App::API().Config = {.BaseURL = fmt::format("http://127.0.0.1:{}", silent.bind_to_any_port("127.0.0.1")),
                         .Timeout = 1};
    EXPECT_THAT([&] { Finish(App::ApiGetUserData()); },
                testing::ThrowsMessage<Tool::RequestError>(HasSubstr("Timeout")));
}

TEST_F(Online, ACloudSaveMovesToAnotherInstallation)
{
    LogIn();
    AppSaveManager::Instance().AddTechOutsider("援军");
    AppSaveManager::Instance().Save();
    const std::string run = Game::Save::SampleRuns::Backdrop();
    Slots().SaveDataFile(2, run, "第3周");
    ASSERT_TRUE(Finish(Slots().UploadCloudStorage(*User().CloudPackagePath())));
    EXPECT_EQ(Server.Last().target, "/bucket/saves/%E7%8E%A9%E5%AE%B6%201");
    EXPECT_THAT(Server.Last().get_header_value("Authorization"), HasSubstr("/ap-guangzhou/s3/aws4_request"));

    // The other installation's folder is its own, as the game locked it: only what lies in it is new.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        std::filesystem::remove_all(entry.path());
    LogIn();
    // Slot 1 is empty in the package, so this save has to disappear: a download replaces the slots
    // and does not merge them.
    Slots().SaveDataFile(1, "local", "local");
    ASSERT_TRUE(Finish(Slots().ReaderCloudStorage(*User().CloudPackagePath())));
    // Starting again shows that the download reached the disk, and not just the objects in memory.
    LogIn();
    EXPECT_EQ(AppSaveManager::Instance().GetTechOutsiders(), std::vector<std::string>{"援军"});
    EXPECT_EQ(Slots().ReadDataFile(2), run);
    EXPECT_FALSE(Slots().Saves[1]);
}

TEST_F(Online, ABadPackageChangesNothing)
{
    LogIn();
    Slots().SaveDataFile(1, "local", "local");
    ExpectError("读取失败");
    ExpectError("下载失败");
    ExpectError("上传失败");
    // Refusals come first, then text that is not JSON, then packages that parse but do not hold
    // together: an empty profile, three slots in place of four, and a run in the last slot whose
    // info is null.
    const std::pair<const char*, int> packages[] = {
        {"SECRET-session was refused", 403},
        {R"(<?xml version="1.0" encoding="UTF-8"?><Error><Code>SignatureDoesNotMatch</Code>
            <Message>SECRET-key</Message><StringToSign>SECRET-session</StringToSign>
            <RequestId>NjA3MDBmZTBf</RequestId></Error>)",
         403},
        {"<Error><Code>NoSuchKey</Code><Key>SECRET-key</Key></Error>", 404},
        {"not json", 200},
        {R"({"AppSave":"","SaveInfos":"[null,null,null,null]","SaveData":"[\"\",\"\",\"\",\"\"]"})", 200},
        {R"({"AppSave":"{}","SaveInfos":"[null,null,null]","SaveData":"[\"\",\"\",\"\"]"})", 200},
        {R"({"AppSave":"{}","SaveInfos":"[null,null,null,null]","SaveData":"[\"\",\"\",\"\",\"run\"]"})", 200},
        // Profiles that the start would set aside.
        {R"({"AppSave":"{\"TechOutsiders\":[1e308]}","SaveInfos":"[null,null,null,null]","SaveData":"[\"\",\"\",\"\",\"\"]"})",
         200},
        {R"({"AppSave":"{\"Resource\":{\"RongYu\":-5}}","SaveInfos":"[null,null,null,null]","SaveData":"[\"\",\"\",\"\",\"\"]"})",
         200},
    };
    // A package has to be checked in full before anything is written: after each attempt slot 1 is
    // as it was and RongYu is 10, not the -5 of the last package.
    for (const auto& [body, status] : packages) {
        Server.Answer(Package, body, status);
        EXPECT_FALSE(Finish(Slots().ReaderCloudStorage(*User().CloudPackagePath()))) << body;
        EXPECT_EQ(Slots().ReadDataFile(1), "local");
        EXPECT_EQ(AppSaveManager::Instance().GetResourceValue("RongYu"), 10);
    }
    // The log takes the status, the code and, if there is one, the request id from the store's
    // error document. The rest of it contains SECRET and stays out.
    EXPECT_TRUE(WasLogged("status 403 SignatureDoesNotMatch, request NjA3MDBmZTBf"));
    EXPECT_TRUE(WasLogged("status 404 NoSuchKey"));
    EXPECT_TRUE(WasLogged("读取失败 nothing was downloaded "));

    // A path that leads out of the bucket goes nowhere.
    const int requests = Server.RequestCount();
    // Paths with a '.' or '..' segment fail before a request is made, for downloads and uploads
    // alike, so the count of requests stays the same.
    for (const char* path : {"../other/save", "saves/./1", "..", "saves/.."}) {
        EXPECT_FALSE(Finish(Slots().ReaderCloudStorage(path))) << path;
        EXPECT_FALSE(Finish(CosManager::Instance().SetBytes("x", path))) << path;
    }
    EXPECT_EQ(Server.RequestCount(), requests);
}

TEST_F(Online, TheAutomaticUploadComesHourlyAndClaimsOnlyWhatWasRecorded)
{
    LogIn();
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_EQ(Server.Last(Package).method, "");

    Server.Answer("/uploadSaveToCloudStorage", R"({"state":1})");
    Skip(3600);
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_EQ(Server.Last(Package).method, "PUT");
    EXPECT_FALSE(WasLogged("自动存档成功"));

    Server.Answer("/uploadSaveToCloudStorage", "{}");
    // The hour counts from the last upload, even one that was not recorded, so this try does
    // nothing although the API would now accept it.
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_FALSE(WasLogged("自动存档成功"));
    Skip(3600);
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_TRUE(WasLogged("自动存档成功"));

    User().CloudStorage = Engine::DataNode::ParseJson(R"({"urls":[]})");
    Skip(3600);
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_TRUE(WasLogged("数据空自动存档失败"));
    // Of the five tries only the second and the fourth sent a package: the first and third came
    // too early, and the last had no url to upload to.
    EXPECT_EQ(Server.CountOf(Package), 2);
}

TEST_F(Online, ARefusedRenewalKeepsTheCredentialsAndIsRepeatedOnlyForATransfer)
{
    LogIn();
    // True if the upload succeeds and its signature names this key id. The upload has to come
    // first in the condition, because the header is read from the request it makes.
    const auto uploadsAs = [this](const std::string& id) {
        return Finish(CosManager::Instance().SetBytes("x", "probe")) &&
               Engine::Contains(Server.Last("probe").get_header_value("Authorization"), "Credential=" + id + "/");
    };
    Server.Answer("/CloudStorageSts", R"({"state":1,"data":{"credentials":{"tmpSecretId":"half"}}})");
    ExpectError("'tmpSecretKey' is missing");
    Skip(7100);
    ASSERT_TRUE(Await([this] { return WasLogged("is missing"); }));
    Skip(600);
    Finish(App::ApiGetUserData());
    // One request from the login and one for the failed renewal. Another 600 seconds and the round
    // trip of an unrelated call bring no third.
    EXPECT_EQ(Server.CountOf("/CloudStorageSts"), 2);

    Server.HandOutCredentials("new");
    // This transfer is still signed with the old id while it sets off the renewal. The reply may
    // take a while, so the wait below uploads until the new id shows up.
    EXPECT_TRUE(uploadsAs("id"));
    EXPECT_TRUE(Await([&] {
        Finish(App::ApiGetUserData());
        return uploadsAs("new");
    }));

    Finish(User().Logout());
    EXPECT_FALSE(CosManager::Instance().HasCredentials());
}

TEST_F(Online, ADownloadTellsItsProgressAsTheBytesArriveAndARefusalTellsNone)
{
    using namespace std::chrono_literals;
    // Four pieces of 100 bytes, each after a pause: one reply with a length, one in chunks.
    httplib::Server store;
    // Serves both replies. The one with a length ends once 400 bytes are written; the one in
    // chunks ends through done at offset 400. The pause keeps the pieces apart, so that the client
    // sees them arrive one by one.
    const auto piece = [](std::size_t offset, httplib::DataSink& sink) {
        std::this_thread::sleep_for(200ms);
        if (offset < 400)
            sink.write(std::string(100, 'a').data(), 100);
        else
            sink.done();
        return true;
    };
    store.Get("/bucket/sized", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            400, "application/octet-stream",
            [&](std::size_t offset, std::size_t, httplib::DataSink& sink) { return piece(offset, sink); });
    });
    store.Get("/bucket/chunked", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", piece);
    });
    store.Get("/bucket/refused", [&](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("<Error><Code>InternalError</Code>" + std::string(400, ' ') + "</Error>",
                             "application/xml");
    });
    // A refusal of 400 bytes that comes in pieces too, so that it is seen while it lasts.
    const std::string slowRefusal = "<Error><Code>SlowDown</Code>" + std::string(364, ' ') + "</Error>";
    store.Get("/bucket/refused-slowly", [&](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content_provider(slowRefusal.size(), "application/xml",
                                      [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          std::this_thread::sleep_for(200ms);
                                          // The refusal is 28 + 364 + 8 = 400 bytes long, so four
                                          // writes of a fixed 100 end exactly at its size.
                                          sink.write(slowRefusal.data() + offset, 100);
                                          return true;
                                      });
    });
    const int port = store.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { store.listen_after_bind(); });
    ServicesFixture::Launch({.ServerAddress = Server.Address,
                             .StorageEndpoint = fmt::format("http://127.0.0.1:{}", port),
                             .StorageBucket = "bucket"});
    ASSERT_TRUE(Await([] { return CosManager::Instance().HasCredentials(); }));

    // The body of a refusal is no part of the object, whether it comes at once or in pieces.
    ExpectError("下载失败 the object store answered with status 500 InternalError");
    ExpectError("下载失败 the object store answered with status 503 SlowDown");
    EXPECT_FALSE(Finish(CosManager::Instance().GetBytes("refused")));
    EXPECT_FALSE(Finish(CosManager::Instance().GetBytes("refused-slowly")));
    // Has to be asked before the downloads below, which log such lines themselves.
    EXPECT_FALSE(WasLogged("progress = "));

    EXPECT_EQ(Finish(CosManager::Instance().GetBytes("sized"))->size(), 400u);
    for (const char* line : {"progress = %", "progress = 25%", "progress = 50%", "progress = 75%", "progress = 100%"})
        EXPECT_TRUE(WasLogged(line)) << line;
    EXPECT_EQ(Finish(CosManager::Instance().GetBytes("chunked"))->size(), 400u);
    for (const char* line : {"progress = 100 bytes", "progress = 200 bytes", "progress = 300 bytes"})
        EXPECT_TRUE(WasLogged(line)) << line;
    // Ends listen_after_bind, without which the join would wait forever. The handlers use locals
    // of this test, so the server must not outlast them.
    store.stop();
    serving.join();
}

TEST_F(Online, ACredentialReplyAfterTheLogoutIsIgnoredAndNothingMovesWithoutCredentials)
{
    LogIn();
    const auto& credentials = *CosManager::Instance().Credentials();
    Server.HandOutCredentials("late");
    Server.Delay("/CloudStorageSts", std::chrono::milliseconds(300));
    const int fetches = Server.CountOf("/CloudStorageSts");
    Finish(User().LoginTapTap());
    // The logout has to fall between the request and its reply, which the server holds back for
    // 300 milliseconds.
    ASSERT_TRUE(Await([&] { return Server.CountOf("/CloudStorageSts") == fetches + 1; }));
    Finish(User().Logout());
    // Frames at the pace of real time: long enough for the reply to come, too short for credentials to come due.
    for (const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(1);
         std::chrono::steady_clock::now() < later;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(credentials.SecretId + credentials.SecretKey + credentials.SessionToken, "");
    EXPECT_EQ(credentials.KeyTime, ";");

    ExpectError("there are no credentials");
    const int requests = Server.RequestCount();
    EXPECT_FALSE(Finish(CosManager::Instance().SetBytes("x", "saves/1")));
    EXPECT_FALSE(Finish(CosManager::Instance().GetBytes("saves/1")));
    EXPECT_EQ(Server.RequestCount(), requests);
}

TEST_F(Online, AddressesJoinTheBaseAndThePathAsTheyStand)
{
    LogIn();
    struct Case {
        std::string Base;
        std::string Url;
        std::string Target; ///< Empty for an address that no server can have.
        std::string Logged;
    };
    // Base and path are joined by a slash, whatever they hold: a base that ends in one gives two,
    // and an empty path gives '/'. The log line stops before the question mark, so the query with
    // its SECRET is not written.
    const Case cases[] = {
        {"h", "p?x=SECRET", "", "URL : h/p"},
        {Server.Address, "p?x=SECRET", "/p?x=SECRET", "URL : " + Server.Address + "/p"},
        {Server.Address + "/", "p?x=SECRET", "//p?x=SECRET", "URL : " + Server.Address + "//p"},
        {Server.Address, "", "/", "URL : " + Server.Address + "/"},
    };
    for (const auto& [base, url, target, logged] : cases) {
        const Tool::Quenlo client({.BaseURL = base});
        const int requests = Server.RequestCount();
        Task<Engine::DataNode> reply = client.Get<Engine::DataNode>(url);
        EXPECT_TRUE(WasLogged(logged)) << logged;
        if (target.empty()) {
            EXPECT_THROW(Finish(std::move(reply)), Tool::RequestError);
            EXPECT_EQ(Server.RequestCount(), requests);
        } else {
            Finish(std::move(reply));
            EXPECT_EQ(Server.Last().target, target);
        }
    }
}

TEST_F(Online, AFormMayBePostedFromAnotherThread)
{
    Launch();
    const Tool::Quenlo client({.BaseURL = Server.Address});
    constexpr int Posts = 8;
    std::vector<Task<Engine::DataNode>> replies;
    // Until this is set and the thread is joined, only the poster touches the list of replies; the
    // main thread just steps frames.
    std::atomic<bool> isPosted = false;
    std::thread poster([&] {
        for (int index = 0; index < Posts; ++index)
            replies.push_back(client.Post<Engine::DataNode>("form", {{"n", std::to_string(index)}}));
        isPosted = true;
    });
    // The game goes on meanwhile.
    while (!isPosted)
        Step();
    poster.join();
    for (Task<Engine::DataNode>& reply : replies)
        EXPECT_EQ(Finish(std::move(reply))["state"].AsInt(), 0);
    EXPECT_EQ(Server.CountOf("/form"), Posts);
}

TEST_F(Online, AFormQueuedForAClientThatIsGoneIsNotSent)
{
    Launch();
    // An optional, so that the second client can be built in the very memory of the first.
    std::optional<Tool::Quenlo> client(std::in_place, Tool::QuenloConfig{.BaseURL = Server.Address + "/old"});
    std::optional<Task<Engine::DataNode>> reply;
    // Joined before any frame is stepped, so the form is queued but not yet sent when its client
    // is destroyed.
    std::thread([&] { reply.emplace(client->Post<Engine::DataNode>("form", {{"n", "1"}})); }).join();
    // Before the main thread's turn, another client takes the place of the first, in memory and in the lifetimes.
    client.emplace(Tool::QuenloConfig{.BaseURL = Server.Address + "/new"});
    EXPECT_THROW(Finish(std::move(*reply)), Engine::CancelledError);
    // Neither address may see the form: it is not sent for the old client, nor by the new one in
    // its place.
    EXPECT_EQ(Server.CountOf("/old/form") + Server.CountOf("/new/form"), 0);
}
