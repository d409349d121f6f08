#include "engine/core/strings.h"
#include "engine/platform/curl_transport.h"
#include "support/dropping_server.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;
using namespace std::string_view_literals;

namespace {

/// SHA-256, to check signatures by hand.
std::string Sha256(std::string_view message)
{
    static constexpr std::uint32_t rounds[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string padded(message);
    padded += '\x80';
    while (padded.size() % 64 != 56)
        padded += '\0';
    for (int shift = 56; shift >= 0; shift -= 8)
        padded += static_cast<char>((std::uint64_t{message.size()} * 8) >> shift);

    const auto rotate = [](std::uint32_t word, int by) { return (word >> by) | (word << (32 - by)); };
    for (std::size_t block = 0; block < padded.size(); block += 64) {
        std::uint32_t words[64];
        for (int i = 0; i < 16; ++i) {
            words[i] = 0;
            for (int b = 0; b < 4; ++b)
                words[i] = words[i] << 8 | static_cast<unsigned char>(padded[block + 4 * i + b]);
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotate(words[i - 15], 7) ^ rotate(words[i - 15], 18) ^ (words[i - 15] >> 3);
            const std::uint32_t s1 = rotate(words[i - 2], 17) ^ rotate(words[i - 2], 19) ^ (words[i - 2] >> 10);
            words[i] = words[i - 16] + s0 + words[i - 7] + s1;
        }
        std::uint32_t v[8];
        std::copy(std::begin(state), std::end(state), v);
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotate(v[4], 6) ^ rotate(v[4], 11) ^ rotate(v[4], 25);
            const std::uint32_t t1 = v[7] + s1 + ((v[4] & v[5]) ^ (~v[4] & v[6])) + rounds[i] + words[i];
            const std::uint32_t s0 = rotate(v[0], 2) ^ rotate(v[0], 13) ^ rotate(v[0], 22);
            const std::uint32_t t2 = s0 + ((v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]));
            std::copy_backward(v, v + 7, v + 8);
            v[4] += t1;
            v[0] = t1 + t2;
        }
        for (int i = 0; i < 8; ++i)
            state[i] += v[i];
    }
    std::string digest;
    for (const std::uint32_t word : state) {
        for (int shift = 24; shift >= 0; shift -= 8)
            digest += static_cast<char>(word >> shift);
    }
    return digest;
}

std::string HmacSha256(std::string key, std::string_view message)
{
    if (key.size() > 64)
        key = Sha256(key);
    key.resize(64, '\0');
    std::string inner = key;
    std::string outer = key;
    for (std::size_t i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(inner[i] ^ 0x36);
        outer[i] = static_cast<char>(outer[i] ^ 0x5c);
    }
    return Sha256(outer + Sha256(inner + std::string(message)));
}

std::string Hex(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

/// The signature that an S3 store would compute for the request as it arrived, from the headers that it names.
std::string ExpectedSignature(const httplib::Request& request, const HttpSigning& signing)
{
    const std::string authorization = request.get_header_value("Authorization");
    const std::string signedHeaders =
        authorization.substr(authorization.find("SignedHeaders=") + 14,
                             authorization.find(", Signature") - authorization.find("SignedHeaders=") - 14);
    const std::string date = request.get_header_value("x-amz-date");
    const std::string day = date.substr(0, 8);
    std::string canonical = request.method + "\n" + request.path + "\n\n";
    for (const std::string& name : Split(signedHeaders, ";"))
        canonical += name + ":" + request.get_header_value(name.c_str()) + "\n";
    canonical += "\n" + signedHeaders + "\n" + request.get_header_value("x-amz-content-sha256");

    const std::string scope = day + "/" + signing.Region + "/s3/aws4_request";
    const std::string toSign = "AWS4-HMAC-SHA256\n" + date + "\n" + scope + "\n" + Hex(Sha256(canonical));
    std::string key = "AWS4" + signing.SecretKey;
    for (const std::string_view part :
         {std::string_view(day), std::string_view(signing.Region), "s3"sv, "aws4_request"sv})
        key = HmacSha256(key, part);
    return fmt::format("AWS4-HMAC-SHA256 Credential={}/{}, SignedHeaders={}, Signature={}", signing.AccessKeyId, scope,
                       signedHeaders, Hex(HmacSha256(key, toSign)));
}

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

TEST_F(HttpTest, SignaturesAreThoseThatTheStoreComputes)
{
    const std::string emptyBodyHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(Hex(Sha256("")), emptyBodyHash);
    struct Case {
        HttpRequest Request;
        std::string Expected;
    };
    // The first is the "GET Object" example published with the algorithm.
    const HttpSigning example{"us-east-1", "AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", ""};
    const Case cases[] = {
        {{.Url = Address + "/test.txt",
          .Headers = {{"Host", "examplebucket.s3.amazonaws.com"},
                      {"Range", "bytes=0-9"},
                      {"x-amz-content-sha256", emptyBodyHash},
                      {"x-amz-date", "20130524T000000Z"}},
          .Signing = example},
         "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "
         "SignedHeaders=host;range;x-amz-content-sha256;x-amz-date, "
         "Signature=f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
        {{.Method = "PUT",
          .Url = Address + "/bucket/saves/1",
          .Body = "package",
          .Signing = HttpSigning{"ap-guangzhou", "tmp-id", "tmp-key", "session/token+1=="}},
         ""},
    };
    for (const auto& [request, expected] : cases) {
        Fetch(request);
        const httplib::Request seen = Seen();
        EXPECT_EQ(seen.get_header_value("Authorization"), ExpectedSignature(seen, *request.Signing)) << request.Url;
        if (!expected.empty())
            EXPECT_EQ(seen.get_header_value("Authorization"), expected);
    }
    EXPECT_EQ(Seen().get_header_value("x-amz-security-token"), "session/token+1==");
    EXPECT_THAT(Seen().get_header_value("Authorization"), testing::HasSubstr("x-amz-security-token"));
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
