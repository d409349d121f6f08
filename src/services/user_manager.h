#pragma once

#include "engine/core/data_node.h"
#include "engine/core/task.h"
#include "foundation/singleton_scene.h"

#include <optional>

namespace Event {
struct UpdateLoginEvent;
}

/// The player's session with the game server, what the server knows of them, and the total play time. Every change of
/// the login is announced with `UpdateLoginEvent`.
class UserManager final : public Velmor::Tools::SingletonScene<UserManager> {
public:
    static constexpr const char* KEY_TOTAL_PLAY_TIME = "TotalPlayTime";
    static constexpr const char* KEY_HAS_SHOWN_RATE_POPUP = "HasShownRatePopup";

    /// Empty while logged out, and never stored.
    std::string UID;
    std::string Token;
    /// The `data` of the server's last replies, or null. A refresh replaces them: keep no reference across a wait.
    Engine::DataNode CloudStorage;
    Engine::DataNode UserInfo;

    bool IsLogin() const { return !UID.empty() && !Token.empty(); }
    /// Whether the login came through the store.
    bool IsTaptap() const { return UID.rfind("taptap_") == 0; }
    std::optional<std::string> NickName() const;
    /// Where the cloud package lies in the object store, if the server has said.
    std::optional<std::string> CloudPackagePath() const;

    /// Logs in when the store has a cached account. It never fails: the menu must be reached either way.
    Task<> Initialized();
    /// A failure is only logged, and changes nothing.
    Task<> LoginTapTap();
    Task<> LoginVisitor(std::string uid);
    Task<> Logout();

    /// These do nothing while logged out.
    Task<> UpdateAllUserInfo();
    Task<> UpdateGetCloudStorageInfo();
    Task<> UpdateUserInfo();

    void SavePlayTime();
    /// In seconds, over all launches.
    double GetTotalPlayTime() const;
    static bool HasShownRatePopup();
    static void SetHasShownRatePopup(bool hasShown);

    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { SavePlayTime(); }

private:
    void OnUpdateLoginEvent(const Event::UpdateLoginEvent& message);
    Task<> ExchangeStoreAccount();
    bool TakeSession(const Engine::DataNode& reply);
    double SessionSeconds() const;

    /// UTC milliseconds; none until the stored time has been read.
    std::optional<std::int64_t> _sessionStartTime;
    double _accumulatedPlayTime = 0;
};
