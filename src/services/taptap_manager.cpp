/*
 * Ties the store to the game's login. Initialized gives the store its credentials and registers
 * this object for compliance and achievement results before it asks for the update check. After a
 * store login, StartCheckCompliance begins the check, and the answer arrives in
 * ComplianceCallback, which sets the flag, logs the player out or changes nothing.
 */
#include "services/taptap_manager.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/profile_events.h"
#include "services/service_settings.h"
#include "services/user_manager.h"

void TaptapManager::Initialized()
{
    auto& store = Engine::Shared<StoreAccount>();
    const ServiceSettings& settings = ServiceSettings::Current();
    store.Initialize({.ClientId = settings.StoreClientId, .ClientToken = settings.StoreClientToken});
    store.SetComplianceCallback({this, &TaptapManager::ComplianceCallback});
    store.SetAchievementCallback(this);
    store.SetAchievementToast(false);

    Log::Info("[TaptapManager][Initialized] 检查强制更新");
    Engine::Guard("the check for a forced update", [&] { store.CheckForcedUpdate(); });
}

void TaptapManager::StartCheckCompliance(const std::string& userIdentifier)
{
    // Cleared before the check starts, so that a pass of an earlier account does not count for
    // this one and an answer given during the call is not overwritten.
    hasCheckedCompliance = false;
    Engine::Shared<StoreAccount>().StartComplianceCheck(userIdentifier);
}

void TaptapManager::AchievementUnlock(const std::string& achievement)
{
    const UserManager& user = UserManager::Instance();
    if (user.IsLogin() && user.IsTaptap())
        Engine::Shared<StoreAccount>().UnlockAchievement(achievement);
    else
        Log::Info("[TaptapManager][AchievementUnlock]未登录TapTap账号无法解锁成就");
}

void TaptapManager::ComplianceCallback(int code, const std::string&)
{
    switch (code) {
    case StoreAccount::CompliancePassed:
        hasCheckedCompliance = true;
        Event::Bus().TriggerEvent<Event::UpdateComplianceEvent>();
        break;
    case 1000:
    case 1001:
    case 9002:
        // Logout is a task and this callback cannot wait, so it is spawned.
        Spawn(this, UserManager::Instance().Logout());
        break;
    case 1100:
    case 1200:
        break;
    default:
        Log::Info("其他可选回调");
    }
}
