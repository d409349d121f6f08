#include "services/net/object_store.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/platform/curl_transport.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace {

bool IsUnreserved(char letter)
{
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           Engine::Contains("-_.~", {&letter, 1});
}

/// The path comes from the server, and must name an object of the bucket and nothing else.
std::string EncodePath(std::string_view path)
{
    std::string encoded;
    for (const std::string& step : Engine::Split(path.substr(path.starts_with('/') ? 1 : 0), "/")) {
        if (step == "." || step == "..")
            throw Engine::IoError("the object's path leads out of its bucket");
        encoded += '/';
        for (const char letter : step)
            encoded += IsUnreserved(letter) ? std::string(1, letter)
                                            : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

/// The length of the shortest piece of a credential that gives it away.
constexpr std::size_t TellingPiece = 8;
/// A store's error code or request id is short; what is longer is no word of its own.
constexpr std::size_t LongestWord = 64;
/// A signature is a run of hexadecimal digits at least that long.
constexpr std::size_t ShortestSignature = 32;

/// Whether the word quotes a credential of the request, or a piece of one, that the store may have echoed.
bool QuotesCredential(std::string_view word, const Engine::HttpSigning& signing)
{
    for (const std::string_view secret : {signing.AccessKeyId, signing.SecretKey, signing.SessionToken}) {
        for (std::size_t start = 0; start + TellingPiece <= word.size(); ++start) {
            if (Engine::Contains(secret, word.substr(start, TellingPiece)))
                return true;
        }
    }
    return false;
}

/// The text of an element of an error reply, when it is a plain word that can be shown and logged as it stands: an
/// error code or an id of a few ASCII letters, digits, hyphens and underscores. The reply is the store's, so a word
/// that quotes the request's credentials, or that has the shape of its signature, is left out too.
std::string ElementText(std::string_view reply, std::string_view element, const Engine::HttpSigning& signing)
{
    const std::string open = fmt::format("<{}>", element);
    const std::size_t start = reply.find(open);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = reply.substr(start + open.size());
    const std::string_view text = rest.substr(0, rest.find('<'));
    const auto isIn = [](char letter, char first, char last) { return letter >= first && letter <= last; };
    const bool isWord = text.size() <= LongestWord && std::ranges::all_of(text, [&](char letter) {
                            return isIn(letter, 'a', 'z') || isIn(letter, 'A', 'Z') || isIn(letter, '0', '9') ||
                                   letter == '-' || letter == '_';
                        });
    const bool isSignature = text.size() >= ShortestSignature && std::ranges::all_of(text, [](char letter) {
                                 return std::isxdigit(static_cast<unsigned char>(letter)) != 0;
                             });
    return isWord && !isSignature && !QuotesCredential(text, signing) ? std::string(text) : std::string();
}

} // namespace

void S3ObjectStore::Put(const ObjectAccess& object, std::string bytes)
{
    Transfer(object,
             {.Method = "PUT", .Headers = {{"Content-Type", "application/octet-stream"}}, .Body = std::move(bytes)});
}

std::string S3ObjectStore::Get(const ObjectAccess& object, Progress progress)
{
    return Transfer(object, {.OnProgress = std::move(progress)});
}

std::string S3ObjectStore::Transfer(const ObjectAccess& object, Engine::HttpRequest request) const
{
    if (_endpoint.empty() || object.Bucket.empty())
        throw StoreError("no object store is set", StoreError::Reason::NoStore);
    if (object.Signing.AccessKeyId.empty())
        throw StoreError("there are no credentials for the object store", StoreError::Reason::NoCredentials);
    request.Url = _endpoint + EncodePath(object.Bucket) + EncodePath(object.Path);
    request.TimeoutSeconds = _timeoutSeconds;
    request.Signing = object.Signing;
    request.Stop = object.Stop;

    Engine::HttpResponse response = Engine::CurlTransport::Perform(std::move(request));
    if (!response.Error.empty())
        throw StoreError(response.Error, StoreError::Reason::Unreached);
    // A redirection is not followed, so it is no success. The body of a refusal may quote the credentials, so only
    // the store's error code and request id are taken from it.
    if (response.Status / 100 != 2) {
        std::string failure = fmt::format("the object store answered with status {}", response.Status);
        const std::string code = ElementText(response.Body, "Code", object.Signing);
        if (!code.empty())
            failure += " " + code;
        if (const std::string request = ElementText(response.Body, "RequestId", object.Signing); !request.empty())
            failure += ", request " + request;
        throw StoreError(failure, StoreError::Reason::Refused, response.Status, code);
    }
    return std::move(response.Body);
}
