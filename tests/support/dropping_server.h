#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// An HTTP/1.1 server on the loopback address that keeps a connection open after its reply, as servers do, and then
/// closes it without a reply when a second request comes on it: a kept-alive connection that the server dropped just
/// as the client reused it. It can be told to drop every request, the first on a connection too.
class DroppingServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit DroppingServer(Handler handler);
    ~DroppingServer();

    DroppingServer(const DroppingServer&) = delete;
    DroppingServer& operator=(const DroppingServer&) = delete;

    /// "http://127.0.0.1:port".
    std::string Address;
    std::atomic<bool> DropsEveryRequest = false;

    /// Requests read, whether answered or dropped.
    int Received() const { return _received; }
    int Dropped() const { return _dropped; }
    /// Of the requests read, those whose decoded path holds this text.
    int CountOf(std::string_view pathPart);

private:
    void Accept();
    void Serve(int connection);

    Handler _handler;
    int _listener = -1;
    std::atomic<bool> _isStopping = false;
    std::atomic<int> _received = 0;
    std::atomic<int> _dropped = 0;
    std::mutex _lock;
    std::vector<std::string> _paths;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};
