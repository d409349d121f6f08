#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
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

    TestServer Server;

    void TearDown() override
    {
        EXPECT_FALSE(WasLogged("SECRET"));
        // The server waits for its open connections.
        RestartEngine();
    }

    void Launch()
    {
        ServicesFixture::Launch(
            {.ServerAddress = Server.Address, .StorageEndpoint = Server.Address, .StorageBucket = "bucket"});
    }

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

    const std::string session = "uuId=taptap_a+b&token=SECRET-token";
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
    const std::pair<const char*, int> failures[] = {
        {"{}", 500}, {"<html>", 200}, {"", 200}, {"[]", 200}, {R"({"state":"0"})", 200}};
    for (const auto& [body, status] : failures) {
        Server.Answer("/setUserName", body, status);
        EXPECT_THAT([&] { Finish(App::ApiSetUserName("x")); },
                    testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("SECRET"))))
            << body;
    }

    Server.Answer("/setUserName", R"({"state":3,"msg":"名字已被使用"})");
    EXPECT_FALSE(App::IsSuccess(Finish(App::ApiSetUserName("x"))));
    Step(2);
    EXPECT_EQ(UiDriver::Text("TipsPanel"), "名字已被使用");
}

TEST_F(Online, AFailedLoginStillReachesTheMenuLoggedOut)
{
    ExpectError("获取用户信息失败");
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
    Slots().SaveDataFile(2, R"({"Id":"a"})", "第3周");
    ASSERT_TRUE(Slots().UploadCloudStorage(*User().CloudPackagePath()));
    EXPECT_EQ(Server.Last().target, "/bucket/saves/%E7%8E%A9%E5%AE%B6%201");
    EXPECT_THAT(Server.Last().get_header_value("Authorization"), HasSubstr("/ap-guangzhou/s3/aws4_request"));

    std::filesystem::remove_all(DataFolder());
    LogIn();
    Slots().SaveDataFile(1, "local", "local");
    ASSERT_TRUE(Slots().ReaderCloudStorage(*User().CloudPackagePath()));
    LogIn();
    EXPECT_EQ(AppSaveManager::Instance().GetTechOutsiders(), std::vector<std::string>{"援军"});
    EXPECT_EQ(Slots().ReadDataFile(2), R"({"Id":"a"})");
    EXPECT_FALSE(Slots().Saves[1]);
}

TEST_F(Online, ABadPackageChangesNothing)
{
    LogIn();
    Slots().SaveDataFile(1, "local", "local");
    ExpectError("读取失败");
    ExpectError("下载失败");
    const std::pair<const char*, int> packages[] = {
        {"SECRET-session was refused", 403},
        {"not json", 200},
        {R"({"AppSave":"","SaveInfos":"[null,null,null,null]","SaveData":"[\"\",\"\",\"\",\"\"]"})", 200},
        {R"({"AppSave":"{}","SaveInfos":"[null,null,null]","SaveData":"[\"\",\"\",\"\"]"})", 200},
        {R"({"AppSave":"{}","SaveInfos":"[null,null,null,null]","SaveData":"[\"\",\"\",\"\",\"run\"]"})", 200},
    };
    for (const auto& [body, status] : packages) {
        Server.Answer(Package, body, status);
        EXPECT_FALSE(Slots().ReaderCloudStorage(*User().CloudPackagePath())) << body;
        EXPECT_EQ(Slots().ReadDataFile(1), "local");
        EXPECT_EQ(AppSaveManager::Instance().GetResourceValue("RongYu"), 10);
    }
    EXPECT_FALSE(Slots().ReaderCloudStorage("../other/save"));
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
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_FALSE(WasLogged("自动存档成功"));
    Skip(3600);
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_TRUE(WasLogged("自动存档成功"));

    User().CloudStorage = Engine::DataNode::ParseJson(R"({"urls":[]})");
    Skip(3600);
    Finish(Slots().TryAutoSaveCloudStorage());
    EXPECT_TRUE(WasLogged("数据空自动存档失败"));
    EXPECT_EQ(Server.CountOf(Package), 2);
}

TEST_F(Online, ARefusedRenewalKeepsTheCredentialsAndIsRepeatedOnlyForATransfer)
{
    LogIn();
    const auto uploadsAs = [this](const std::string& id) {
        return CosManager::Instance().SetBytes("x", "probe") &&
               Engine::Contains(Server.Last("probe").get_header_value("Authorization"), "Credential=" + id + "/");
    };
    Server.Answer("/CloudStorageSts", R"({"state":1,"data":{"credentials":{"tmpSecretId":"half"}}})");
    ExpectError("'tmpSecretKey' is missing");
    Skip(7100);
    ASSERT_TRUE(Await([this] { return WasLogged("is missing"); }));
    Skip(600);
    Finish(App::ApiGetUserData());
    EXPECT_EQ(Server.CountOf("/CloudStorageSts"), 2);

    Server.HandOutCredentials("new");
    EXPECT_TRUE(uploadsAs("id"));
    EXPECT_TRUE(Await([&] {
        Finish(App::ApiGetUserData());
        return uploadsAs("new");
    }));

    Finish(User().Logout());
    EXPECT_FALSE(CosManager::Instance().HasCredentials());
}
