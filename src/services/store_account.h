#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"

#include <optional>
#include <string>

/// What the game needs of a game store: an account, the play-time compliance check, achievements and the check for a
/// forced update. The application installs one.
class StoreAccount {
public:
    struct AccessToken {
        std::string kid;
        std::string macKey;
    };

    struct Account {
        std::string unionId;
        AccessToken accessToken;
    };

    struct Options {
        std::string ClientId;
        std::string ClientToken;
        bool IsLogging = true;
        std::string Region = "CN";
        std::string Language = "zh_Hans";
        bool ShowsAchievementToast = true;
        bool OffersAccountSwitch = true;
        bool UsesAgeRange = false;
    };

    /// Hears how an unlock went.
    class AchievementCallback {
    public:
        virtual ~AchievementCallback() = default;
        virtual void OnAchievementSuccess(int code, const std::string& result) = 0;
        virtual void OnAchievementFailure(const std::string& achievementId, int errorCode,
                                          const std::string& errorMsg) = 0;
    };

    using ComplianceCallback = Delegate<void(int code, const std::string& message)>;
    /// The compliance code that lets the player in.
    static constexpr int CompliancePassed = 500;

    virtual ~StoreAccount() = default;

    virtual void Initialize(const Options& options) = 0;
    virtual void CheckForcedUpdate() = 0;

    virtual Task<std::optional<Account>> GetCurrentAccount() = 0;
    /// Fails with `CancelledError` when the player backs out.
    virtual Task<Account> Login(std::vector<std::string> scopes) = 0;
    virtual void Logout() = 0;

    virtual void SetComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartComplianceCheck(const std::string& userIdentifier) = 0;

    virtual void SetAchievementCallback(Handle<AchievementCallback> callback) = 0;
    virtual void SetAchievementToast(bool isShown) = 0;
    virtual void UnlockAchievement(const std::string& achievementId) = 0;
};
