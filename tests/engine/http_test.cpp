#include "engine/platform/curl_transport.h"
#include "support/dropping_server.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// A real server on the loopback interface, which notes the last request and echoes its body.
class HttpTest : public EngineFixture {
public:
    HttpTest()
    {
        const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/slow")
                std::this_thread::sleep_for(1300ms);
            const std::scoped_lock lock(_mutex);
            _seen = request;
            response.status = request.path == "/missing" ? 404 : 200;
            response.set_content(request.body, "text/plain");
        };
        _server.Get(".*", echo).Post(".*", echo).Put(".*", echo).set_keep_alive_max_count(1);
        Address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override { _server.stop(); }

    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        CurlTransport().Send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "completed inside the call";
        for (int frame = 0; !answer && frame < 10'000; ++frame) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        return answer.value();
    }

    httplib::Request Seen()
    {
        const std::scoped_lock lock(_mutex);
        return _seen;
    }

    std::string Address;

private:
    std::mutex _mutex;
    httplib::Request _seen;
    httplib::Server _server;
    std::jthread _thread;
};

TEST_F(HttpTest, SendsAddressHeadersAndBodyAsTheyStand)
{
    const std::string body("玩\0家", 7);
    const HttpResponse response = Fetch({.Method = "POST",
                                         .Url = Address + "//a/../b(1)?x=%e7",
                                         .Headers = {{"Content-Type", "a/b"}, {"content-type", "text/plain"}},
                                         .Body = body});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Body, body);
    EXPECT_EQ(Seen().target, "//a/../b(1)?x=%e7");
    EXPECT_EQ(Seen().get_header_value("Content-Type"), "text/plain");
    EXPECT_EQ(Seen().get_header_value_count("Content-Type"), 1u);
}

TEST_F(HttpTest, SignsAnUploadAndReportsProgress)
{
    std::int64_t sent = 0;
    Fetch({.Method = "PUT",
           .Url = Address + "/save",
           .Body = "12345",
           .Signing = HttpSigning{"north", "id", "secret", "token"},
           .OnProgress = [&](std::int64_t done, std::int64_t) { sent = done; }});
    EXPECT_EQ(sent, 5);
    EXPECT_EQ(Seen().method, "PUT");
    EXPECT_THAT(Seen().get_header_value("Authorization"),
                testing::ContainsRegex("^AWS4-HMAC-SHA256 Credential=id/[0-9]+/north/s3/.*x-amz-security-token"));
}

TEST_F(HttpTest, EveryRequestIsSentOnceAndADroppedConnectionFails)
{
    DroppingServer server([](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain");
    });
    const HttpRequest requests[] = {
        {.Url = server.Address + "/get?x=1"},
        {.Method = "POST",
         .Url = server.Address + "/json",
         .Headers = {{"Content-Type", "application/json"}},
         .Body = R"({"k":"v"})"},
        {.Method = "POST",
         .Url = server.Address + "/form",
         .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
         .Body = "a=1+2&b=%26"},
    };
    for (const HttpRequest& request : requests) {
        const int before = server.Received();
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(Fetch(request).Body, request.Body) << request.Url;
        server.DropsEveryRequest = true;
        const HttpResponse dropped = Fetch(request);
        server.DropsEveryRequest = false;
        EXPECT_FALSE(dropped.Succeeded()) << request.Url;
        EXPECT_THAT(dropped.Error, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(server.Received() - before, 4) << request.Url;
    }
    EXPECT_EQ(server.Dropped(), 3);
}

TEST_F(HttpTest, FailuresAreReportedAsSuch)
{
    const HttpRequest requests[] = {
        {.Url = Address + "/missing"},
        {.Url = Address + "/slow", .TimeoutSeconds = 1},
        {.Url = Address, .Headers = {{"Token", "a\r\nHost: elsewhere"}}},
        {.Url = "file:///etc/passwd"},
        {.Url = ""},
    };
    for (const HttpRequest& request : requests)
        EXPECT_FALSE(Fetch(request).Succeeded()) << request.Url;
}

} // namespace
