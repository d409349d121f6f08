#pragma once

#include "foundation/singleton_scene.h"
#include "services/store_account.h"

/// The game's side of the store: it sets the store up, follows its compliance check and passes achievements on.
class TaptapManager final : public Velmor::Tools::SingletonScene<TaptapManager>,
                            public StoreAccount::AchievementCallback {
public:
    /// No game starts before the logged-in account has passed the check.
    bool hasCheckedCompliance = false;

    void Initialized();
    void StartCheckCompliance(const std::string& userIdentifier);
    /// Only logs unless the player is logged in through the store.
    void AchievementUnlock(const std::string& achievement);

    // The game keeps its own record of achievements, whatever the store says.
    void OnAchievementSuccess(int, const std::string&) override {}
    void OnAchievementFailure(const std::string&, int, const std::string&) override {}

private:
    void ComplianceCallback(int code, const std::string& message);
};
