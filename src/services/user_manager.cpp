/*
 * Logs the player in through the store or as a visitor, and keeps the play time. A login trades an
 * identity for a UID and token, which TakeSession stores, and then triggers UpdateLoginEvent; the
 * listener added in Initialized answers by fetching cloud storage and user data together. Logout
 * clears the session and triggers the same event, on which both fetches end at IsLogin. The play
 * time is a stored total plus the seconds since a movable starting point.
 */
#include "services/user_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/profile_events.h"
#include "services/app.h"
#include "services/ju_wai_task_manager.h"
#include "services/taptap_manager.h"

using Engine::DataNode;
using Engine::Preferences;
using Engine::WallClock;

namespace {

StoreAccount& Store()
{
    return Engine::Shared<StoreAccount>();
}

std::optional<std::string> TextOf(const DataNode& node)
{
    return node.IsScalar() ? std::optional(node.AsText()) : std::nullopt;
}

/// The cached account, or else the one that the player logs in with; none when that is called off or fails.
Task<std::optional<StoreAccount::Account>> ObtainAccount()
{
    if (auto cached = co_await Store().GetCurrentAccount()) {
        Log::Info("用户已登录");
        co_return cached;
    }
    try {
        const std::vector<std::string> scopes{"public_profile"};
        const StoreAccount::Account account = co_await Store().Login(scopes);
        Log::Info("登录成功，当前用户 ID：{}", account.unionId);
        co_return account;
    } catch (const Engine::CancelledError&) {
        // Caught ahead of the general handler, so that backing out is logged as information and
        // not as an error.
        Log::Info("用户取消登录");
    } catch (const std::exception& error) {
        Log::Error("登录失败，出现异常：{0}", error.what());
    }
    co_return std::nullopt;
}

} // namespace

std::optional<std::string> UserManager::NickName() const
{
    return TextOf(UserInfo["nickName"]);
}

std::optional<std::string> UserManager::CloudPackagePath() const
{
    const DataNode& urls = CloudStorage["urls"];
    auto path = urls.IsList() && !urls.Items().empty() ? TextOf(urls.Items().front()) : std::nullopt;
    // An empty text counts as no path, so callers need to test only for nullopt.
    return path == "" ? std::nullopt : path;
}

Task<> UserManager::Initialized()
{
    // Added before the login below, whose event would otherwise find no listener here and load
    // nothing.
    Event::Bus().AddListener<Event::UpdateLoginEvent>({this, &UserManager::OnUpdateLoginEvent});
    _accumulatedPlayTime = Preferences::GetFloat(KEY_TOTAL_PLAY_TIME);
    // Set only after the stored total is read. Until then SessionSeconds gives 0 and SavePlayTime
    // returns early, so a quit at this stage cannot overwrite the stored total.
    _sessionStartTime = WallClock::UtcMilliseconds();
    try {
        // Without a cached account the player is not asked to log in here. With one, ObtainAccount
        // fetches it again and turns to the login only if it has gone meanwhile.
        if (co_await Store().GetCurrentAccount())
            co_await LoginTapTap();
    } catch (const std::exception& error) {
        Log::Error("获取用户信息失败 {}", error.what());
    }
}

Task<> UserManager::LoginTapTap()
{
    try {
        co_await ExchangeStoreAccount();
    } catch (const std::exception& error) {
        Log::Error("获取用户信息失败 {}", error.what());
    }
}

Task<> UserManager::ExchangeStoreAccount()
{
    const auto account = co_await ObtainAccount();
    if (!account)
        co_return;
    const auto& [kid, macKey] = account->accessToken;
    if (!TakeSession(co_await App::GetTapTapToken(account->unionId, kid, macKey)))
        co_return;
    // Follows TakeSession because a refusing answer logs the player out, which has to clear the
    // new session and not be overwritten by it.
    TaptapManager::Instance().StartCheckCompliance(account->unionId);
    Event::Bus().TriggerEvent<Event::UpdateLoginEvent>();
}

Task<> UserManager::LoginVisitor(std::string uid)
{
    if (TakeSession(co_await App::GetVisitorToken(uid)))
        Event::Bus().TriggerEvent<Event::UpdateLoginEvent>();
}

bool UserManager::TakeSession(const DataNode& reply)
{
    // A missing or non-scalar field becomes an empty text, which the check below refuses.
    std::string uid = TextOf(reply["uid"]).value_or("");
    std::string token = TextOf(reply["token"]).value_or("");
    if (!App::IsSuccess(reply) || uid.empty() || token.empty()) {
        Log::Error("获取用户信息失败 服务器未接受登录");
        return false;
    }
    // Neither member is assigned before the whole reply has passed, so a refused login leaves the
    // earlier session as it was.
    UID = std::move(uid);
    Token = std::move(token);
    return true;
}

Task<> UserManager::Logout()
{
    UID.clear();
    Token.clear();
    TaptapManager::Instance().hasCheckedCompliance = false;
    Store().Logout();
    JuWaiTaskManager::Instance().EndTask();
    Event::Bus().TriggerEvent<Event::UpdateLoginEvent>();
    // Nothing is waited for; the co_return is what makes this function a coroutine and gives it a
    // Task to return.
    co_return;
}

void UserManager::OnUpdateLoginEvent(const Event::UpdateLoginEvent&)
{
    Spawn(this, UpdateAllUserInfo());
}

Task<> UserManager::UpdateAllUserInfo()
{
    // Created in its own statement so that the cloud task comes first: C++ does not fix the order
    // in which the arguments of one call are evaluated.
    Task<> cloud = UpdateGetCloudStorageInfo();
    return Engine::WhenAll(std::move(cloud), UpdateUserInfo());
}

Task<> UserManager::UpdateGetCloudStorageInfo()
{
    if (!IsLogin())
        co_return;
    // The old data stays readable while the request runs, and stays in place if the request
    // throws. UpdateUserInfo works the same way.
    CloudStorage = (co_await App::ApiGetCloudStorageInfo())["data"];
    Event::Bus().TriggerEvent<Event::UpdateCloudStorageEvent>();
}

Task<> UserManager::UpdateUserInfo()
{
    if (!IsLogin())
        co_return;
    UserInfo = (co_await App::ApiGetUserData())["data"];
    Event::Bus().TriggerEvent<Event::UpdateUserInfoEvent>();
}

double UserManager::SessionSeconds() const
{
    // The cast comes before the division, so 1500 ms give 1.5 seconds and not 1.
    return _sessionStartTime ? static_cast<double>(WallClock::UtcMilliseconds() - *_sessionStartTime) / 1000 : 0;
}

void UserManager::SavePlayTime()
{
    const double elapsed = SessionSeconds();
    // Zero also covers a count that has not begun, and a negative value can come from a wall clock
    // that was set back.
    if (elapsed <= 0)
        return;
    _accumulatedPlayTime += elapsed;
    // Moves along with the total, or the same seconds would count twice: 100 stored and 20 elapsed
    // make 120, and the session starts again from 0.
    _sessionStartTime = WallClock::UtcMilliseconds();
    // The time counted stays in memory, for the next save to write.
    try {
        Preferences::SetFloat(KEY_TOTAL_PLAY_TIME, static_cast<float>(_accumulatedPlayTime));
    } catch (const std::exception& error) {
        Log::Error("[UserManager][SavePlayTime] 游戏时长保存失败 {}", error.what());
    }
}

double UserManager::GetTotalPlayTime() const
{
    return _accumulatedPlayTime + SessionSeconds();
}

void UserManager::OnAppPause(bool isPaused)
{
    // Pausing adds the seconds so far; resuming restarts the count from now, so time in the
    // background is left out.
    if (isPaused)
        SavePlayTime();
    else if (_sessionStartTime)
        _sessionStartTime = WallClock::UtcMilliseconds();
}

bool UserManager::HasShownRatePopup()
{
    return Preferences::GetInt(KEY_HAS_SHOWN_RATE_POPUP) == 1;
}

// Asked once more at a later start, where the disk kept it out: nothing else hangs on it.
void UserManager::SetHasShownRatePopup(bool hasShown)
{
    try {
        Preferences::SetInt(KEY_HAS_SHOWN_RATE_POPUP, hasShown ? 1 : 0);
    } catch (const Engine::IoError& error) {
        Log::Error("[UserManager][HasShownRatePopup] 评价请求的记录保存失败 {}", error.what());
    }
}
