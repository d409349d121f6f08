#pragma once

#include "engine/core/task.h"
#include "foundation/singleton_scene.h"
#include "foundation/timing/background_work.h"
#include "services/net/object_store.h"

namespace Event {
struct UpdateLoginEvent;
}

/// Moves the cloud package to and from the object store. Each transfer runs on a thread of its own, so that the frames
/// go on while it waits for the store, and ends on the main thread; its errors are logged, never thrown.
class CosManager final : public Velmor::Tools::SingletonScene<CosManager> {
public:
    /// Keeps the temporary credentials that the game server hands out, in step with the login.
    class CustomQCloudCredentialProvider final : public Engine::Object {
    public:
        CustomQCloudCredentialProvider();

        std::string SecretId;
        std::string SecretKey;
        std::string SessionToken;
        /// "start;expiry", in seconds as the server sends them.
        std::string KeyTime = ";";

        /// Does not wait. A failure is logged and leaves the credentials as they were.
        void Refresh();
        /// Asks for new ones shortly before the old run out, so that no transfer has to wait for them. It asks only
        /// once: each refusal is a toast, in the middle of whatever the player is doing.
        void RefreshIfDue();
        /// Asks again when the last refresh has brought nothing. Where none are held, it waits for the refresh under
        /// way, so that a transfer after a failed refresh can succeed; credentials held go on serving meanwhile.
        Task<> Ready();

    private:
        void OnUpdateLoginEvent(const Event::UpdateLoginEvent&) { Refresh(); }
        Task<> Fetch();

        /// None until the last refresh has been answered.
        std::optional<std::int64_t> _expiry;
        double _lastRefresh = 0;
        Engine::Routine _fetch;
    };

    std::string bucket;
    std::string bucketRegion;

    void Initialized();
    bool HasCredentials() const { return _credentials && !_credentials->SecretId.empty(); }
    /// None before `Initialized`.
    const CustomQCloudCredentialProvider* Credentials() const { return _credentials ? &*_credentials : nullptr; }
    /// Why the last transfer failed, in the player's words; empty once one has succeeded.
    std::string LastFailure;

    Task<bool> SetBytes(std::string bytes, std::string filePath);
    Task<std::optional<std::string>> GetBytes(std::string filePath);

    void OnFrame() override;

private:
    Task<ObjectAccess> AccessTo(std::string filePath);

    std::optional<CustomQCloudCredentialProvider> _credentials;
    /// Its end stops the transfers under way and waits for them, before the store that they use is gone.
    BackgroundWork _transfers;
};
