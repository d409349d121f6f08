#pragma once

#include "engine/core/shared.h"
#include "engine/platform/http.h"

/// Answers the game server's calls in-process when no server is set, so that the game plays without a network. It
/// keeps a nickname and a best endless wave in the preferences, and has no cloud save.
class LocalServer final : public Engine::HttpTransport, public Engine::System {
public:
    /// The preferences under which they are kept.
    static constexpr const char* NickNameKey = "LocalNickName";
    static constexpr const char* BestWaveKey = "LocalBestEndlessWave";

    void Send(Engine::HttpRequest request, Completion done) override;
    void OnPhase(Engine::Phase phase) override;

private:
    std::vector<std::pair<std::string, Completion>> _waiting;
};
