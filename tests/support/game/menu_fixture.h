#pragma once

#include "engine/platform/http.h"
#include "services/app_save_manager.h"
#include "services/service_settings.h"
#include "support/game/game_fixture.h"

/// A game server that answers each call with the text set for it, in the next frame.
class ScriptedServer final : public Engine::HttpTransport, public Engine::System {
public:
    /// By the name of the call. An empty text stands for a lost connection; any other call succeeds.
    SlotMap<std::string, std::string> Replies;
    std::vector<std::string> Requests;

    ScriptedServer();
    int CountOf(std::string_view requestPart) const;

    void Send(Engine::HttpRequest request, Completion done) override;
    void OnPhase(Engine::Phase phase) override;

private:
    std::vector<std::pair<std::string, Completion>> _waiting;
};

/// The whole application, from its start sequence on.
class MenuFixture : public EngineFixture {
public:
    /// Leaves on disk the profile of a player who has seen the update notice and finished the tutorial and, unless
    /// `isGuided`, the guided task.
    static void WriteVeteran(bool isGuided = false);

protected:
    UiDriver Ui{*this};
    std::uint64_t Seed = 1;

    /// Like a new launch on the same data folder; returns when the loading screen has gone.
    void Launch(const ServiceSettings& settings = {});
    /// The same in a window of this size in pixels.
    void LaunchInWindow(Vec2i size);
    void LaunchAsVeteran();
    /// The same against a `ScriptedServer` with these replies.
    ScriptedServer& LaunchOnline(std::initializer_list<std::pair<std::string, std::string>> replies);
    void FinishLoading();

    static AppSaveManager& Profile() { return AppSaveManager::Instance(); }
    static AppSaveData StoredProfile();
    /// GongXun and RongYu.
    static std::pair<int, int> Purse();
    static GameModeDefault& Mode() { return GameModeDefault::Running(); }
    static std::string ToastText() { return GameFixture::ToastText(); }
    static std::string SaveFailureText() { return GameFixture::SaveFailureText(); }
    static std::string TopPanel() { return GameFixture::TopPanel(); }
    static bool IsUsable(std::string_view button);
};
