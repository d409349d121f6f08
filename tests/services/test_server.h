/*
 * Runs an httplib server on its own thread, records the requests it handles and answers them from
 * a table of replies keyed by path. Tests fill the table and read the record while the server's
 * threads use both, so one mutex covers replies, delays and requests. The plain server and the
 * dropping one end in the same Handle, so they share table and record.
 */
#pragma once

#include "engine/core/clock.h"
#include "engine/core/slot_map.h"
#include "engine/core/strings.h"
#include "support/dropping_server.h"

#include <fmt/core.h>
#include <httplib.h>

/// A game server and an object store on the loopback address.
class TestServer {
public:
    TestServer()
    {
        Answer("/getTapTapToken", R"({"state":0,"uid":"taptap_a b","token":"SECRET-token"})");
        Answer("/getUserData", R"({"data":{"nickName":"甲&乙"}})");
        Answer("/getCloudStorageData", R"({"data":{"urls":["saves/玩家 1"],"todayUploadTimes":0}})");
        HandOutCredentials("id");

        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        _server.Get(".*", handle).Put(".*", handle).Post(".*", handle);
        // The port is bound before the thread starts, so that Address is complete when the
        // constructor returns.
        Address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A test that ends at once could otherwise call stop before the loop runs, and then wait
        // in join for good.
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~TestServer()
    {
        // Stopping makes listen_after_bind return, which join waits for. A thread destroyed while
        // still joinable would end the program.
        _server.stop();
        _thread.join();
    }

    std::string Address;

    // Replaces any earlier reply at this path, also one that a PUT left. The path is the decoded
    // one, without its query.
    void Answer(std::string_view path, std::string body, int status = 200)
    {
        const std::scoped_lock lock(_lock);
        _replies[path] = {status, std::move(body)};
    }

    /// They last for two hours from now.
    void HandOutCredentials(std::string_view id)
    {
        // Doubled braces are literal ones to fmt. expiredTime counts seconds: with the engine's
        // clock at 1714564800000 ms it becomes 1714564800 + 7200 = 1714572000.
        Answer("/CloudStorageSts", fmt::format(R"({{"data":{{"startTime":1,"expiredTime":{},"credentials":
                   {{"tmpSecretId":"{}","tmpSecretKey":"SECRET-key","sessionToken":"SECRET-session"}}}}}})",
                                               Engine::WallClock::UtcMilliseconds() / 1000 + 7200, id));
    }

    /// The reply to this path comes that much later.
    void Delay(std::string_view path, std::chrono::milliseconds delay)
    {
        const std::scoped_lock lock(_lock);
        _delays[path] = delay;
    }

    // Requests that Dropping leaves unanswered are not in here, as they never reach Handle.
    int RequestCount()
    {
        const std::scoped_lock lock(_lock);
        return static_cast<int>(_requests.size());
    }

    // Counts exact matches of the whole path, while Last takes a part of one.
    int CountOf(std::string_view path)
    {
        const std::scoped_lock lock(_lock);
        return static_cast<int>(std::ranges::count(_requests, path, &httplib::Request::path));
    }

    // Searches from the newest request back and returns a copy, since a later push_back may move
    // the stored ones. Without a match the request is a blank one.
    httplib::Request Last(std::string_view pathPart = "")
    {
        const std::scoped_lock lock(_lock);
        const auto found = std::find_if(_requests.rbegin(), _requests.rend(),
                                        [&](const auto& request) { return Engine::Contains(request.path, pathPart); });
        return found == _requests.rend() ? httplib::Request() : *found;
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        std::chrono::milliseconds delay{0};
        {
            const std::scoped_lock lock(_lock);
            // Recorded before the delay, so a test can see a request whose reply is still held
            // back.
            _requests.push_back(request);
            // A path answered with an error refuses what is put there too.
            if (request.method == "PUT" && _replies.GetOr(request.path, {200, ""}).first / 100 == 2)
                _replies[request.path] = {200, request.body};
            // A PUT that was stored above gets its own body back. With a status of 503 at the
            // path, 503 / 100 is 5, so nothing is stored and the PUT is answered with 503 too.
            std::tie(response.status, response.body) = _replies.GetOr(request.path, {200, R"({"state":0})"});
            delay = _delays.GetOr(request.path, delay);
        }
        // Sleeps after the lock is released, so that one slow path holds up neither other requests
        // nor the test's own calls.
        std::this_thread::sleep_for(delay);
    }

    httplib::Server _server;
    std::thread _thread;
    std::mutex _lock;
    std::vector<httplib::Request> _requests;
    SlotMap<std::string, std::pair<int, std::string>> _replies;
    SlotMap<std::string, std::chrono::milliseconds> _delays;

public:
    /// The same server, reached through connections that it drops once it has kept them alive. It comes last, so
    /// that it stops first.
    DroppingServer Dropping{
        [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); }};
};
