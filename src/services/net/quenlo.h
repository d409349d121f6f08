#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "engine/platform/http.h"

#include <atomic>

namespace Tool {

/// The settings of one client. A change takes effect with the next request.
struct QuenloConfig {
    /// Scheme, host and port, without a closing "/".
    std::string BaseURL = "http://127.0.0.1:8080";
    /// In seconds.
    int Timeout = 5000;
    std::string ContentType = "application/json";
    SlotMap<std::string, std::string> Header;
};

/// The envelope of a reply.
template <class T>
struct NewsContext {
    int state = 0;
    std::string msg;
    T data{};
    DESCRIBE_FIELDS(state, msg, data)
};

template <class T>
struct QuenloData {
    T Data{};
    DESCRIBE_FIELDS(Data)
};

/// A request got no reply, or one with an error status. The message names the address without its query.
struct RequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Resumes the task that awaits it in a later frame, from the main-thread queue. It may be awaited on any thread.
class MainThreadTurn {
public:
    MainThreadTurn() = default;
    MainThreadTurn(const MainThreadTurn&) = delete;
    MainThreadTurn& operator=(const MainThreadTurn&) = delete;
    /// A task that is dropped before its turn is not resumed.
    ~MainThreadTurn() { *_isOver = true; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        Enqueue(&frame.promise(), _isOver);
    }
    void await_resume() const {}

private:
    static void Enqueue(Engine::Detail::Frame* waiting, std::shared_ptr<std::atomic<bool>> isOver);

    std::shared_ptr<std::atomic<bool>> _isOver = std::make_shared<std::atomic<bool>>(false);
};

/// A small HTTP client that reads JSON replies into records, or into a `DataNode`. Nothing blocks and nothing is
/// retried. Addresses are relative to the base address, except for `GetAPI`.
class Quenlo : public Engine::Object {
public:
    using Form = SlotMap<std::string, std::string>;

    explicit Quenlo(QuenloConfig config = {});

    QuenloConfig Config;

    template <class T>
    Task<T> Get(const std::string& url) const
    {
        return GetAPI<T>(Address(url));
    }

    template <class T>
    Task<T> GetAPI(const std::string& url) const
    {
        LogAddress(url);
        return Parsed<T>(Send({.Url = url}));
    }

    template <class T>
    Task<NewsContext<T>> GetNews(const std::string& url) const
    {
        return Parsed<NewsContext<T>>(GetByte(url));
    }

    /// Sends the form as a JSON object, from the main-thread queue. It may be called on any thread, while the client
    /// lasts; the task goes on on the main thread, where it is awaited.
    template <class T>
    Task<T> Post(const std::string& url, const Form& data) const
    {
        LogAddress(Address(url));
        return PostQueued<T>(this, url, Engine::ToJsonText(data));
    }

    template <class T, Engine::Described TA>
    Task<T> Post(const std::string& url, const TA& data) const
    {
        return Parsed<T>(PostJson(url, Engine::ToJsonText(data)));
    }

    Task<std::string> GetByte(const std::string& url) const { return Send({.Url = Address(url)}); }
    /// Sends the form URL-encoded.
    Task<std::string> PostByte(const std::string& url, const Form& data) const;

private:
    template <class T>
    static Task<T> Parsed(Task<std::string> reply)
    {
        co_return Engine::FromData<T>(Engine::DataNode::ParseJson(co_await reply), {.IsLenient = true});
    }

    static void LogAddress(std::string_view address);
    std::string Address(const std::string& url) const { return Config.BaseURL + "/" + url; }
    Task<std::string> PostJson(const std::string& url, std::string body) const;
    /// Nothing but the queue is touched before the task is on the main thread.
    template <class T>
    static Task<T> PostQueued(const Quenlo* client, std::string url, std::string body)
    {
        // The constructor opened the client's lifetime on the main thread, so this only reads it.
        const Lifetime existence = client->Existence();
        co_await MainThreadTurn();
        if (!existence)
            throw Engine::CancelledError();
        co_return co_await Parsed<T>(client->PostJson(url, std::move(body)));
    }
    Task<std::string> Send(Engine::HttpRequest request) const;
};

} // namespace Tool
