/*
 * Carries a client's requests to the shared HTTP transport and gives back the body of a successful
 * reply. Posts are first encoded, then go through the same Send as the gets, which adds the
 * timeout and headers of the settings and turns a transport error or a failing status into a
 * RequestError. A form posted as JSON first waits in the main-thread queue, which resumes its task
 * there.
 */
#include "services/net/quenlo.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/strings.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "services/net/quenlo_tools.h"

namespace Tool {

using namespace QuenloTools;

Quenlo::Quenlo(QuenloConfig config) : Config(std::move(config))
{
    // The queue and the client's lifetime are made here, on the main thread, so that a form posted from another
    // thread only reads them.
    MainThreadDispatcher::Instance();
    Existence();
}

void Quenlo::LogAddress(std::string_view address)
{
    Log::Info("URL : {}", WithoutQuery(address));
}

Task<std::string> Quenlo::PostByte(const std::string& url, const Form& data) const
{
    std::vector<std::string> pairs;
    // Names and values are escaped before joining, so that the separators stay unambiguous: name →
    // "a b&c" is sent as "name=a+b%26c".
    for (const auto& [name, value] : data)
        pairs.push_back(EscapeURL(name) + "=" + EscapeURL(value));
    return Send({.Method = "POST",
                 .Url = Address(url),
                 .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                 .Body = Engine::Join(pairs, "&")});
}

Task<std::string> Quenlo::PostJson(const std::string& url, std::string body) const
{
    return Send({.Method = "POST",
                 .Url = Address(url),
                 .Headers = {{"Content-Type", Config.ContentType}},
                 .Body = std::move(body)});
}

// The frame is a bare pointer and may be gone when the turn comes. The flag is shared with the
// queue entry, outlives the frame, and is set when the awaiter in it is destroyed, so it must be
// tested before the frame is touched.
void MainThreadTurn::Enqueue(Engine::Detail::Frame* waiting, std::shared_ptr<std::atomic<bool>> isOver)
{
    const bool isQueued = MainThreadDispatcher::Post([waiting, isOver = std::move(isOver)] {
        if (!*isOver)
            waiting->Resume();
    });
    // The task fails at its wait rather than wait for a turn that never comes.
    if (!isQueued)
        throw Engine::InvalidOperationError("there is no main-thread queue to wait in");
}

Task<std::string> Quenlo::Send(Engine::HttpRequest request) const
{
    request.TimeoutSeconds = Config.Timeout;
    for (const auto& [name, value] : Config.Header)
        request.Headers.emplace_back(name, value);

    // Taken before the request is moved away, as both error messages below need it.
    const std::string shown = fmt::format("{} {}", request.Method, WithoutQuery(request.Url));
    const Engine::TaskSource<Engine::HttpResponse> reply;
    Engine::Shared<Engine::HttpTransport>().Send(
        std::move(request), [reply](Engine::HttpResponse sent) { reply.SetResult(std::move(sent)); });
    Engine::HttpResponse response = co_await reply;
    // Checked before the status, as a response with an error may carry no status at all.
    if (!response.Error.empty())
        throw RequestError(fmt::format("{}: {}", shown, response.Error));
    if (!response.Succeeded())
        throw RequestError(fmt::format("{}: HTTP status {}", shown, response.Status));
    co_return std::move(response.Body);
}

} // namespace Tool
