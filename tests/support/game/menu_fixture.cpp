/*
 * Launches the whole application on the test engine, with a scripted game server where a test asks
 * for one. The launch helpers restart the engine, set up what differs, call LaunchGame and step
 * until the loading screen has come and gone. ScriptedServer notes each URL as it is sent but
 * holds the answer back until the posted phase, so completions run from the frame loop and not
 * inside Send.
 */
#include "support/game/menu_fixture.h"

#include "app/launch.h"
#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "services/ju_wai_task_manager.h"
#include "services/save_manager.h"
#include "services/version.h"

ScriptedServer::ScriptedServer()
{
    Replies["getTapTapToken"] = R"({"uid": "player", "token": "token"})";
    Replies["getUserData"] = R"({"data": {"nickName": "守城人"}})";
    Replies["CloudStorageSts"] = R"({"data": {"startTime": 0, "expiredTime": 0,
        "credentials": {"tmpSecretId": "", "tmpSecretKey": "", "sessionToken": ""}}})";
}

// Searches whole URLs, so a part of the query can be counted too.
int ScriptedServer::CountOf(std::string_view requestPart) const
{
    return static_cast<int>(std::count_if(Requests.begin(), Requests.end(),
                                          [&](const auto& url) { return Engine::Contains(url, requestPart); }));
}

void ScriptedServer::Send(Engine::HttpRequest request, Completion done)
{
    const std::string path = Engine::Split(request.Url, "?").front();
    // "/api/getUserData?uid=1" loses its query and then all but the last part, which leaves the
    // key "getUserData". The reply is chosen now, so a later change to Replies does not reach a
    // request that already waits. A call without an entry gets "{}".
    _waiting.emplace_back(Replies.GetOr(Engine::Split(path, "/").back(), "{}"), std::move(done));
    Requests.push_back(std::move(request.Url));
}

void ScriptedServer::OnPhase(Engine::Phase phase)
{
    if (phase != Engine::Phase::Posted)
        return;
    // The list is emptied before the completions run. A request sent from inside one goes into the
    // new list and waits for the next posted phase, and the loop is not disturbed.
    for (const auto& [reply, done] : std::exchange(_waiting, {}))
        done({.Status = 200, .Body = reply, .Error = reply.empty() ? "no connection" : ""});
}

void MenuFixture::Launch(const ServiceSettings& settings)
{
    RestartEngine(Seed);
    LaunchGame(settings);
    FinishLoading();
}

void MenuFixture::LaunchInWindow(Vec2i size)
{
    RestartEngine(Seed);
    // Set between restart and launch, so that the application starts at this size.
    Engine::Shared<Engine::Screen>() = {size.x, size.y};
    LaunchGame();
    FinishLoading();
}

void MenuFixture::WriteVeteran(bool isGuided)
{
    AppSaveData profile{.UpdateVersion = std::string(AppVersion()),
                        .Resource = AppSaveData::Amounts{{"GongXun", 5}, {"RongYu", 10}},
                        .IsTutorialSuccess = true,
                        .Achievements = AppSaveData::Keys{"01_初出茅庐"}};
    // Without these two ids the guided task still lies ahead of the player.
    if (!isGuided) {
        profile.UniqueIds = AppSaveData::Keys{JuWaiTaskManager::JuWaiTask_YanJiu_DianYanJiu援军,
                                              JuWaiTaskManager::JuWaiTask_YanJiu_DianYanJiu更强援军1};
    }
    SaveManager::Instance().AppSaveDataFile(Engine::ToJsonText(profile));
}

void MenuFixture::LaunchAsVeteran()
{
    // Written through the engine that is still running. Launch then drops that engine but keeps
    // the data folder, where the new one finds the profile.
    WriteVeteran();
    Launch();
}

ScriptedServer& MenuFixture::LaunchOnline(std::initializer_list<std::pair<std::string, std::string>> replies)
{
    WriteVeteran();
    RestartEngine(Seed);
    LaunchGame();
    auto made = std::make_unique<ScriptedServer>();
    // Taken before the pointer is moved away. The object stays where it is, so the reference holds
    // as long as the transport is installed.
    ScriptedServer& server = *made;
    for (const auto& [call, reply] : replies)
        server.Replies[call] = reply;
    // Put in place before FinishLoading steps the frames in which the start goes on.
    Engine::Install<Engine::HttpTransport>(std::move(made));
    FinishLoading();
    return server;
}

void MenuFixture::FinishLoading()
{
    // The panel may not be up right after the launch, and a wait for it to be hidden would then
    // end at once.
    Ui.WaitUntilShown("GameLoadingPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);
    Step(2);
}

// Reads the file and not the live manager that Purse asks, so it shows what has really been saved.
AppSaveData MenuFixture::StoredProfile()
{
    return Engine::FromJsonText<AppSaveData>(SaveManager::Instance().ReadAppSaveFile()).value();
}

std::pair<int, int> MenuFixture::Purse()
{
    return {Profile().GetResourceValue("GongXun"), Profile().GetResourceValue("RongYu")};
}

bool MenuFixture::IsUsable(std::string_view button)
{
    return UiDriver::Control(button).RequireComponent<Button>().IsUsable();
}
