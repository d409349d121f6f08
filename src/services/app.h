#pragma once

#include "engine/core/data_node.h"
#include "engine/core/task.h"

class APIGame;

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

/// What the whole application shares: its cameras and canvas, and the calls of the game server.
///
/// Every call yields the server's whole reply. A refusal has been shown as a toast and is yielded too, so ask
/// `IsSuccess`; a reply that does not come, or is no reply, fails the task.
class App {
public:
    using Reply = Task<Engine::DataNode>;

    /// Set once, by the start sequence.
    static inline Handle<Engine::Camera> UICamera;
    static inline Handle<Engine::Camera> WorldCamera;
    static inline Handle<Engine::Canvas> UICanvas;

    static APIGame& API();
    static bool IsSuccess(const Engine::DataNode& reply);

    /// These two yield `uid` and `token`.
    static Reply GetVisitorToken(std::string_view uid);
    static Reply GetTapTapToken(std::string_view uuId, std::string_view keyId, std::string_view macKey);
    static Reply ApiTokenVerify(std::string_view uid, std::string_view token);

    /// Records an upload of the cloud save, and counts a restore.
    static Reply ApiUploadSaveToCloudStorage(std::string_view des, bool isauto);
    static Reply ApiUploadReaderToCloudStorage();
    static Reply ApiGetCloudStorageInfo();
    /// Temporary credentials for the object store.
    static Reply ApiGetCloudStorageSts();
    /// The local time, as it is sent with an upload.
    static std::string UploadDescription();

    /// The leaderboard of the endless (WuJin) mode.
    static Reply ApiAddOrUpdateWuJinLevelRanks(int level);
    static Reply ApiGetWuJinLevelRanks();

    static Reply ApiGetUserData();
    static Reply ApiSetUserName(std::string_view name);
};
