#pragma once

#include "engine/core/errors.h"
#include "engine/platform/http.h"

/// Where an object lies, and the temporary credentials that open it.
struct ObjectAccess {
    std::string Bucket;
    std::string Path;
    Engine::HttpSigning Signing;
    /// Asked to stop, a transfer under way fails.
    std::stop_token Stop;
};

/// A transfer that the store refused, or that never reached it. `Status` is the store's answer, or 0 where none came,
/// and `Code` the store's own word for the error where its reply gave one; neither holds a credential.
struct StoreError : Engine::IoError {
    enum class Reason : std::uint8_t { NoStore, NoCredentials, Unreached, Refused };

    StoreError(const std::string& what, Reason why, int status = 0, std::string code = {})
        : IoError(what), Why(why), Status(status), Code(std::move(code))
    {
    }

    Reason Why;
    int Status;
    std::string Code;
};

/// Puts and gets whole objects while the caller waits, on whichever thread calls; one transfer does not wait for
/// another. A failure throws `IoError`, whose text holds no credentials. The progress is told on the caller's thread.
class ObjectStore {
public:
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    virtual ~ObjectStore() = default;
    virtual void Put(const ObjectAccess& object, std::string bytes) = 0;
    virtual std::string Get(const ObjectAccess& object, Progress progress) = 0;
};

/// An S3-compatible store, addressed as endpoint/bucket/path. Without an endpoint or a bucket every transfer fails.
class S3ObjectStore final : public ObjectStore {
public:
    /// A transfer is given up after that long, however far it has come.
    static constexpr int DefaultTimeoutSeconds = 30;

    explicit S3ObjectStore(std::string endpoint, int timeoutSeconds = DefaultTimeoutSeconds)
        : _endpoint(std::move(endpoint)), _timeoutSeconds(timeoutSeconds)
    {
    }

    void Put(const ObjectAccess& object, std::string bytes) override;
    std::string Get(const ObjectAccess& object, Progress progress) override;

private:
    std::string Transfer(const ObjectAccess& object, Engine::HttpRequest request) const;

    std::string _endpoint;
    int _timeoutSeconds;
};
