#include "engine/platform/curl_transport.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"

#include <algorithm>
#include <curl/curl.h>
#include <list>
#include <strings.h>

namespace Engine {
namespace {

constexpr std::size_t LongestReply = std::size_t{64} << 20;
constexpr long MostRedirects = 8;
constexpr int PollMilliseconds = 50;
constexpr char BodyHash[] = "x-amz-content-sha256";

/// A line break would let a value smuggle in headers of its own.
bool IsValidHeader(const std::pair<std::string, std::string>& header)
{
    const auto& [name, value] = header;
    const auto fitsName = [](char letter) { return letter > ' ' && letter < '\x7f' && letter != ':'; };
    return !name.empty() && std::ranges::all_of(name, fitsName) &&
           value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

/// One request on its way. Curl points into it, so it never moves.
class Transfer {
public:
    Transfer(HttpRequest request, HttpTransport::Completion done) : _request(std::move(request)), _done(std::move(done))
    {
        if (_request.Signing)
            Sign(*_request.Signing);
        if (std::ranges::all_of(_request.Headers, IsValidHeader))
            Configure();
        else
            End("a request header is malformed");
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _handle.get(); }
    bool HasEnded() const { return _hasEnded; }

    void End(std::string error)
    {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = static_cast<int>(status);
        _response.Error = std::move(error);
        _hasEnded = true;
    }

    /// Calls back into the game, which never happens from inside curl.
    void Report()
    {
        if (_hasEnded && !IsUpload() && !IsGranted(_response.Status)) {
            _moved = _total = 0;
        } else if (_hasEnded) {
            curl_easy_getinfo(Handle(), IsUpload() ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &_moved);
            // A reply without a length has one once it is complete.
            if (_total <= 0 && _response.Error.empty())
                _total = _moved;
        }
        const std::pair progress{_moved, _total};
        if (_request.OnProgress && (progress.first > 0 || progress.second > 0) &&
            std::exchange(_reported, progress) != progress)
            Guard("reporting a transfer's progress", [&] { _request.OnProgress(progress.first, progress.second); });
        if (_hasEnded)
            Guard("completing an HTTP request", [&] { _done(std::move(_response)); });
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(Handle(), option, value);
    }

    bool IsUpload() const { return !_request.Body.empty(); }

    /// The body of a refusal or a redirection is not what was asked for, so its bytes are no progress.
    static bool IsGranted(long status) { return status / 100 == 2; }

    /// Notes how far the transfer has come; `Report` passes it on. The total of a reply without a length is 0.
    static int Progress(void* transfer, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        long status = 0;
        curl_easy_getinfo(self.Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (!self.IsUpload() && !IsGranted(status))
            return 0;
        self._moved = self.IsUpload() ? upNow : downNow;
        self._total = self.IsUpload() ? upTotal : downTotal;
        return 0;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->_response.Body;
        if (body.size() + count > LongestReply)
            return 0;
        body.append(bytes, count);
        return count;
    }

    void Sign(const HttpSigning& signing)
    {
        Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + signing.Region + ":s3").c_str());
        Set(CURLOPT_USERNAME, signing.AccessKeyId.c_str());
        Set(CURLOPT_PASSWORD, signing.SecretKey.c_str());
        // A caller that has hashed the body says so; the signature then covers it.
        const auto isBodyHash = [](const auto& header) { return !strcasecmp(header.first.c_str(), BodyHash); };
        if (std::ranges::none_of(_request.Headers, isBodyHash))
            _request.Headers.emplace_back(BodyHash, "UNSIGNED-PAYLOAD");
        if (!signing.SessionToken.empty())
            _request.Headers.emplace_back("x-amz-security-token", signing.SessionToken);
    }

    void Configure()
    {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.Url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, _request.Signing ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_TIMEOUT, static_cast<long>(_request.TimeoutSeconds));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Curl sends a request again, unasked, when a connection it reuses turns out dead. A server may then count
        // an upload or a restore twice, so every request has a connection of its own.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (_request.OnProgress) {
            Set(CURLOPT_XFERINFOFUNCTION, &Progress);
            Set(CURLOPT_XFERINFODATA, this);
            Set(CURLOPT_NOPROGRESS, 0L);
        }

        if (_request.Method != "GET") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.c_str());
            if (_request.Method != "POST")
                Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        }

        for (auto header = _request.Headers.begin(); header != _request.Headers.end(); ++header) {
            const auto& [name, value] = *header;
            const auto replacesIt = [&](const auto& later) { return !strcasecmp(later.first.c_str(), name.c_str()); };
            if (std::none_of(header + 1, _request.Headers.end(), replacesIt)) {
                // A semicolon is how curl is asked for a header without a value.
                const std::string line = value.empty() ? name + ";" : name + ": " + value;
                _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
            }
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    HttpRequest _request;
    HttpTransport::Completion _done;
    HttpResponse _response;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
    curl_off_t _moved = 0;
    curl_off_t _total = 0;
    std::pair<curl_off_t, curl_off_t> _reported;
    bool _hasEnded = false;
};

class Transfers final : public System {
public:
    Transfers()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }

    ~Transfers() override
    {
        for (const Transfer& transfer : _running)
            curl_multi_remove_handle(_multi, transfer.Handle());
        _running.clear();
        curl_multi_cleanup(_multi);
    }

    void Start(HttpRequest request, HttpTransport::Completion done)
    {
        Transfer& transfer = _running.emplace_back(std::move(request), std::move(done));
        if (transfer.HasEnded())
            return;
        if (const CURLMcode result = curl_multi_add_handle(_multi, transfer.Handle()))
            transfer.End(curl_multi_strerror(result));
    }

    void OnPhase(Phase phase) override
    {
        if (phase != Phase::Posted || _running.empty())
            return;

        int remaining = 0;
        curl_multi_perform(_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            const CURLcode result = message->data.result;
            Transfer& transfer = *std::ranges::find(_running, message->easy_handle, &Transfer::Handle);
            transfer.End(result == CURLE_OK ? "" : curl_easy_strerror(result));
            curl_multi_remove_handle(_multi, transfer.Handle());
        }

        // Transfers that the callbacks start wait for the next frame.
        auto transfer = _running.begin();
        for (std::size_t count = _running.size(); count > 0; --count) {
            transfer->Report();
            transfer = transfer->HasEnded() ? _running.erase(transfer) : std::next(transfer);
        }
    }

private:
    CURLM* _multi = nullptr;
    std::list<Transfer> _running;
};

} // namespace

void CurlTransport::Send(HttpRequest request, Completion done)
{
    Shared<Transfers>().Start(std::move(request), std::move(done));
}

HttpResponse CurlTransport::Perform(HttpRequest request)
{
    // Once for the process, whichever thread comes first; the library's own start is safe on any thread.
    static const CURLcode isReady = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (isReady != CURLE_OK)
        return {.Error = curl_easy_strerror(isReady)};

    const std::stop_token stop = request.Stop;
    HttpResponse response;
    Transfer transfer(std::move(request), [&](HttpResponse received) { response = std::move(received); });
    if (!transfer.HasEnded()) {
        // A multi handle of its own, so that the progress is told between the bursts of bytes, and a request to stop
        // is seen within a poll.
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), transfer.Handle());
        int running = 1;
        while (running > 0 && !stop.stop_requested()) {
            curl_multi_perform(multi.get(), &running);
            if (running > 0) {
                transfer.Report();
                curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
            }
        }
        if (running > 0) {
            transfer.End("the transfer was stopped");
        } else {
            int remaining = 0;
            const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining);
            const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
            transfer.End(result == CURLE_OK ? "" : curl_easy_strerror(result));
        }
        curl_multi_remove_handle(multi.get(), transfer.Handle());
    }
    transfer.Report();
    return response;
}

} // namespace Engine
