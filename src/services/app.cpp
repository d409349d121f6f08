/*
 * Builds the game server's requests and returns its replies. Each call is a GET through the shared
 * APIGame, with its parameters in the query string and text values escaped. Sign-in calls take
 * their credentials as arguments; the others read the current player from UserManager, so they
 * depend on a sign-in having filled it.
 */
#include "services/app.h"

#include "engine/core/clock.h"
#include "services/net/api_game.h"
#include "services/net/quenlo_tools.h"
#include "services/user_manager.h"

#include <fmt/core.h>

using Tool::QuenloTools::EscapeURL;

namespace {

std::string UserQuery()
{
    // Read at each call, so a request follows a change of player.
    return "uuId=" + EscapeURL(UserManager::Instance().UID);
}

// Used for cloud storage and for changes to the name or ranking; reading the ranks or user data
// sends the id alone.
std::string SessionQuery()
{
    return UserQuery() + "&token=" + EscapeURL(UserManager::Instance().Token);
}

} // namespace

APIGame& App::API()
{
    return Engine::Shared<APIGame>();
}

bool App::IsSuccess(const Engine::DataNode& reply)
{
    // State 0 is the only success; any other value counts as a refusal.
    return APIGame::StateOf(reply) == 0;
}

App::Reply App::GetVisitorToken(std::string_view uid)
{
    return API().Get("getVisitorToken?uuId=" + EscapeURL(uid));
}

App::Reply App::GetTapTapToken(std::string_view uuId, std::string_view keyId, std::string_view macKey)
{
    return API().Get(
        fmt::format("getTapTapToken?uuId={}&keyId={}&macKey={}", EscapeURL(uuId), EscapeURL(keyId), EscapeURL(macKey)));
}

App::Reply App::ApiTokenVerify(std::string_view uid, std::string_view token)
{
    return API().Get(fmt::format("verifyToken?uuId={}&token={}", EscapeURL(uid), EscapeURL(token)));
}

App::Reply App::ApiUploadSaveToCloudStorage(std::string_view des, bool isauto)
{
    // The server expects the parentheses just so, outside the escaping.
    return API().Get(fmt::format("uploadSaveToCloudStorage?{}&index=0&des={}({})", SessionQuery(), EscapeURL(des),
                                 isauto ? "&isauto=1" : ""));
}

App::Reply App::ApiUploadReaderToCloudStorage()
{
    return API().Get("uploadReaderToCloudStorage?" + SessionQuery());
}

App::Reply App::ApiGetCloudStorageInfo()
{
    return API().Get("getCloudStorageData?" + SessionQuery());
}

App::Reply App::ApiGetCloudStorageSts()
{
    return API().Get("CloudStorageSts?" + SessionQuery());
}

std::string App::UploadDescription()
{
    const Engine::DateTime now = Engine::WallClock::Local();
    // Month and day are not padded but the time is: the 5th of March at 9:07 ends in ".3.5 09:07".
    return fmt::format("{:04}.{}.{} {:02}:{:02}", now.Year, now.Month, now.Day, now.Hour, now.Minute);
}

App::Reply App::ApiAddOrUpdateWuJinLevelRanks(int level)
{
    // A player without a nickname is ranked under this fixed text, so the name parameter is still
    // sent.
    const std::string name = UserManager::Instance().NickName().value_or("玩家名称");
    return API().Get(
        fmt::format("addOrUpdateWuJinLevelRanks?{}&name={}&level={}", SessionQuery(), EscapeURL(name), level));
}

App::Reply App::ApiGetWuJinLevelRanks()
{
    return API().Get("getWuJinLevelRanks?" + UserQuery());
}

App::Reply App::ApiGetUserData()
{
    return API().Get("getUserData?" + UserQuery());
}

App::Reply App::ApiSetUserName(std::string_view name)
{
    return API().Get(fmt::format("setUserName?{}&name={}", SessionQuery(), EscapeURL(name)));
}
