#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "engine/platform/http.h"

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

/// A small HTTP client that reads JSON replies into records, or into a `DataNode`. Nothing blocks and nothing is
/// retried. Addresses are relative to the base address, except for `GetAPI`.
class Quenlo : public Engine::Object {
public:
    using Form = SlotMap<std::string, std::string>;

    explicit Quenlo(QuenloConfig config = {}) : Config(std::move(config)) {}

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

    /// Sends the form as a JSON object, from the main-thread queue.
    template <class T>
    Task<T> Post(const std::string& url, const Form& data) const
    {
        LogAddress(Address(url));
        return Parsed<T>(PostQueued(url, Engine::ToJsonText(data)));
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
    Task<std::string> PostQueued(std::string url, std::string body) const;
    Task<std::string> Send(Engine::HttpRequest request) const;
};

} // namespace Tool
