#pragma once

#include "engine/platform/http.h"

namespace Engine {

/// HTTP over the network, with certificates verified. Its transfers advance in every frame, and any number of these
/// share the same connections.
class CurlTransport final : public HttpTransport {
public:
    void Send(HttpRequest request, Completion done) override;

    /// Carries one request while the caller waits.
    static HttpResponse Perform(HttpRequest request);
};

} // namespace Engine
