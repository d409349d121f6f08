#pragma once

#include "services/store_account.h"

/// Stands in for a store on a machine that has none. The player is signed in from the first launch, under an identity
/// drawn once for the installation, and always passes the compliance check. It has no achievements and no updates.
class LocalStoreAccount : public StoreAccount, public Engine::Object {
public:
    /// The preference that holds the identity.
    static constexpr const char* IdentityKey = "LocalAccountId";

    void Initialize(const Options&) override {}
    void CheckForcedUpdate() override {}

    Task<std::optional<Account>> GetCurrentAccount() override;
    Task<Account> Login(std::vector<std::string> scopes) override;
    void Logout() override { _isSignedIn = false; }

    void SetComplianceCallback(ComplianceCallback callback) override { _onCompliance = std::move(callback); }
    void StartComplianceCheck(const std::string& userIdentifier) override;
    /// Calls back in the next frame, as a store may at any time.
    void ReportCompliance(int code);

    void SetAchievementCallback(Handle<AchievementCallback>) override {}
    void SetAchievementToast(bool) override {}
    void UnlockAchievement(const std::string&) override {}

private:
    Task<> DeliverCompliance(int code);
    const Account& TheAccount();

    std::optional<Account> _account;
    ComplianceCallback _onCompliance;
    bool _isSignedIn = true;
};
