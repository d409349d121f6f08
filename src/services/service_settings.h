#pragma once

#include "engine/core/describe.h"

#include <filesystem>
#include <string>

/// Where the outside services are. Everything may be left empty: the game then plays on its own, without a network.
struct ServiceSettings {
    /// Scheme, host and port of the game server, without a closing "/".
    std::string ServerAddress;
    /// An S3-compatible object store for the cloud save.
    std::string StorageEndpoint;
    std::string StorageBucket;
    std::string StorageRegion = "ap-guangzhou";
    /// The game's registration with its store.
    std::string StoreClientId;
    std::string StoreClientToken;
    /// Pages that the main menu can open in the browser.
    std::string GroupAddress;
    std::string StorePageAddress;
    DESCRIBE_FIELDS(ServerAddress, StorageEndpoint, StorageBucket, StorageRegion, StoreClientId, StoreClientToken,
                    GroupAddress, StorePageAddress)

    /// The running application's.
    static const ServiceSettings& Current();
    /// The defaults when there is no such file; throws `DataError`, with the line, for a wrong one.
    static ServiceSettings Read(const std::filesystem::path& file);
};
