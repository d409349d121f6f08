/*
 * Speaks enough HTTP/1.1 over plain sockets to break off a kept-alive connection on purpose. One
 * thread accepts connections and gives each a thread of its own, which reads a request, has the
 * handler answer it, sends the reply and then leaves the next request unanswered. All these
 * threads wait in short polls and look at _isStopping in between, which is how the destructor gets
 * them to end. The lock keeps the recorded paths whole between the connection threads and a test
 * that counts them.
 */
#include "support/dropping_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace {

// The longest that one poll blocks, and so about how late an idle thread notices that the server
// stops.
constexpr int PollMilliseconds = 20;
/// A connection that stays silent this long is closed.
constexpr auto LongestSilence = std::chrono::seconds(30);

// Turns "a%20b" into "a b". A percent sign without two hex digits after it stays as it is, and the
// digit check also keeps std::stoi from throwing.
std::string Decoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[at + 2]))) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

/// Reads into `buffer` until it holds one whole request; none when the peer closes, goes silent or the server stops.
std::optional<httplib::Request> ReadRequest(int connection, std::string& buffer, const std::atomic<bool>& isStopping)
{
    // Set once for each request and not moved when bytes arrive, so it bounds a slow body as well
    // as silence.
    const auto deadline = std::chrono::steady_clock::now() + LongestSilence;
    std::optional<httplib::Request> request;
    std::size_t length = 0;
    while (true) {
        // The head is parsed only once; later rounds just wait for the rest of the body.
        if (!request) {
            if (const std::size_t end = buffer.find("\r\n\r\n"); end != std::string::npos) {
                request.emplace();
                std::size_t line = buffer.find("\r\n");
                // For "GET /a%20b?x=1 HTTP/1.1" the target is what lies between the first and the
                // last space, "/a%20b?x=1", and the path is "/a b". The query is cut off before
                // decoding, so that an encoded question mark stays part of the path.
                const std::string first = buffer.substr(0, line);
                const std::size_t space = first.find(' ');
                request->method = first.substr(0, space);
                request->target = first.substr(space + 1, first.rfind(' ') - space - 1);
                request->path = Decoded(request->target.substr(0, request->target.find('?')));
                // `line` stands on the line break before the header to be read. The loop ends when
                // it reaches `end`, the break that opens the blank line, so a request without
                // headers skips it.
                while (line < end) {
                    const std::size_t next = buffer.find("\r\n", line + 2);
                    const std::string header = buffer.substr(line + 2, next - line - 2);
                    const std::size_t colon = header.find(':');
                    const std::size_t value = header.find_first_not_of(' ', colon + 1);
                    request->headers.emplace(header.substr(0, colon),
                                             value == std::string::npos ? "" : header.substr(value));
                    line = next;
                }
                length =
                    request->has_header("Content-Length") ? std::stoul(request->get_header_value("Content-Length")) : 0;
                // Drops the head and its blank line, so that the buffer now starts with the body.
                buffer.erase(0, end + 4);
            }
        }
        // Checked before waiting, because the whole request may have come in one read. Bytes past
        // the body stay in the caller's buffer for the next call.
        if (request && buffer.size() >= length) {
            request->body = buffer.substr(0, length);
            buffer.erase(0, length);
            return request;
        }

        pollfd wait{connection, POLLIN, 0};
        if (isStopping || std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        // A timeout gives 0 and an error a negative number; either way the stop flag and the
        // deadline are looked at again.
        if (poll(&wait, 1, PollMilliseconds) <= 0)
            continue;
        char bytes[4096];
        const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
        if (count <= 0)
            return std::nullopt;
        buffer.append(bytes, static_cast<std::size_t>(count));
    }
}

// The length is counted from the body and a Content-Length set by the handler is left out, so the
// reply has exactly one. The client needs it to find the end of the body, as the connection stays
// open.
std::string Reply(const httplib::Response& response)
{
    std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " Status" +
                        "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) {
        if (name != "Content-Length")
            reply += name + ": " + value + "\r\n";
    }
    return reply + "\r\n" + response.body;
}

} // namespace

DroppingServer::DroppingServer(Handler handler) : _handler(std::move(handler))
{
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, which getsockname then writes back
    // into `address`.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(_listener, 64) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the dropping server cannot listen");
    Address = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    _acceptor = std::thread([this] { Accept(); });
}

DroppingServer::~DroppingServer()
{
    // The order matters: once the acceptor has ended, no connection is added while the loop joins
    // them, and the listener is closed when no thread polls it any more.
    _isStopping = true;
    _acceptor.join();
    for (std::thread& connection : _connections)
        connection.join();
    close(_listener);
}

void DroppingServer::Accept()
{
    while (!_isStopping) {
        // Waits with a time limit instead of blocking in accept, so that the loop comes back to
        // the stop flag.
        pollfd wait{_listener, POLLIN, 0};
        if (poll(&wait, 1, PollMilliseconds) <= 0)
            continue;
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        const std::scoped_lock lock(_lock);
        // The thread closes its connection however Serve returns, and after a dropped request this
        // is the close that the client sees. Finished threads stay in the list until the
        // destructor joins them.
        _connections.emplace_back([this, connection] {
            Serve(connection);
            close(connection);
        });
    }
}

int DroppingServer::CountOf(std::string_view pathPart)
{
    const std::scoped_lock lock(_lock);
    return static_cast<int>(
        std::ranges::count_if(_paths, [&](const std::string& path) { return path.find(pathPart) != path.npos; }));
}

void DroppingServer::Serve(int connection)
{
    std::string buffer;
    for (bool isFirst = true; const auto request = ReadRequest(connection, buffer, _isStopping); isFirst = false) {
        {
            // Noted before the reply is sent, so a client that has its answer also finds the
            // request counted.
            const std::scoped_lock lock(_lock);
            _paths.push_back(request->path);
        }
        ++_received;
        // Two requests on one connection: the first is answered and isFirst turns false, the
        // second returns here, which leaves _received at 2 and _dropped at 1.
        if (!isFirst || DropsEveryRequest) {
            ++_dropped;
            return;
        }
        httplib::Response response;
        response.status = 200;
        _handler(*request, response);
        const std::string reply = Reply(response);
        for (std::size_t sent = 0; sent < reply.size();) {
            // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a peer that
            // has gone into an error here instead of a signal that ends the test program.
            const ssize_t count = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += static_cast<std::size_t>(count);
        }
    }
}
