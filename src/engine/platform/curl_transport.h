#pragma once

#include "engine/platform/http.h"

namespace Engine {

/// HTTP over the network, with certificates verified. Its transfers advance in every frame. Each request has a
/// connection of its own, and is sent exactly once: a connection that drops before the reply fails the request.
class CurlTransport final : public HttpTransport {
public:
    void Send(HttpRequest request, Completion done) override;

    /// Carries one request while the caller waits, on any thread. The request's `OnProgress` is called on that thread.
    static HttpResponse Perform(HttpRequest request);
};

} // namespace Engine
