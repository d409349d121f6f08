#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Temporary credentials with which a request to an S3-compatible object store is signed.
struct HttpSigning {
    std::string Region;
    std::string AccessKeyId;
    std::string SecretKey;
    std::string SessionToken;
};

struct HttpRequest {
    std::string Method = "GET";
    std::string Url; ///< Sent as it stands; http or https only.

    /// A later header replaces an earlier one of the same name.
    std::vector<std::pair<std::string, std::string>> Headers;

    std::string Body;
    int TimeoutSeconds = 0; ///< 0 waits for ever.
    std::optional<HttpSigning> Signing;

    /// Bytes moved so far and in all: of the body sent if there is one, else of a reply with a status of 2xx.
    std::function<void(std::int64_t done, std::int64_t total)> OnProgress;

    /// A request carried while its caller waits ends, as a failure, once asked to stop.
    std::stop_token Stop;
};

struct HttpResponse {
    int Status = 0;
    std::string Body;

    /// Why no reply came; empty when one did, whatever its status.
    std::string Error;

    bool Succeeded() const { return Error.empty() && Status < 400; }
};

/// Carries HTTP requests without blocking. `CurlTransport` is the real one; a stand-in can answer in-process.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    /// `done` runs once, on the main thread, in a later frame; never if the application ends first.
    virtual void Send(HttpRequest request, Completion done) = 0;
};

} // namespace Engine
