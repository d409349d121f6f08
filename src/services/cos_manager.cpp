#include "services/cos_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/profile_events.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "services/app.h"
#include "services/service_settings.h"
#include "services/user_manager.h"

namespace {

constexpr std::int64_t RefreshAheadSeconds = 120;
constexpr double SecondsBetweenRefreshes = 60;

/// As "##.##" shows it: at most two decimals, and no digit before the point that is not needed, so 0 is "".
std::string PercentText(float percent)
{
    const std::string text = Engine::TrimmedText(percent);
    return text.starts_with('0') ? text.substr(1) : text;
}

void LogProgress(std::int64_t completed, std::int64_t total)
{
    if (total > 0)
        Log::Info("progress = {}%", PercentText(static_cast<float>(completed) * 100 / static_cast<float>(total)));
    else // a reply without a length has no share to show until it is complete
        Log::Info("progress = {} bytes", completed);
}

} // namespace

CosManager::CustomQCloudCredentialProvider::CustomQCloudCredentialProvider()
{
    Event::Bus().AddListener<Event::UpdateLoginEvent>({this, &CustomQCloudCredentialProvider::OnUpdateLoginEvent});
}

void CosManager::CustomQCloudCredentialProvider::Refresh()
{
    _lastRefresh = Engine::Time::RealNow();
    _expiry.reset();
    // A reply that is still on its way belongs to the login before.
    EndLife();
    if (UserManager::Instance().IsLogin()) {
        _fetch = Spawn(CurrentLife(), Fetch());
        return;
    }
    SecretId = SecretKey = SessionToken = "";
    KeyTime = ";";
}

void CosManager::CustomQCloudCredentialProvider::RefreshIfDue()
{
    if (_expiry && !SecretId.empty() && Engine::Time::RealNow() - _lastRefresh >= SecondsBetweenRefreshes &&
        Engine::WallClock::UtcMilliseconds() / 1000 + RefreshAheadSeconds >= *_expiry)
        Refresh();
}

Task<> CosManager::CustomQCloudCredentialProvider::Ready()
{
    if (!_expiry && !_fetch.IsRunning())
        Refresh();
    if (!SecretId.empty())
        co_return;
    // A failed refresh ends the wait as well; the transfer then fails for want of credentials.
    const Engine::Routine fetch = _fetch;
    co_await WaitUntil([fetch] { return !fetch.IsRunning(); });
}

Task<> CosManager::CustomQCloudCredentialProvider::Fetch()
{
    const Engine::DataNode reply = co_await App::ApiGetCloudStorageSts();
    const Engine::DataNode& data = reply.At("data");
    const Engine::DataNode& credentials = data.At("credentials");
    // Everything is read before anything is replaced.
    const std::string& id = credentials.At("tmpSecretId").AsText();
    const std::string& key = credentials.At("tmpSecretKey").AsText();
    const std::string& token = credentials.At("sessionToken").AsText();
    const std::int64_t start = data.At("startTime").AsInt64();
    _expiry = data.At("expiredTime").AsInt64();
    SecretId = id;
    SecretKey = key;
    SessionToken = token;
    KeyTime = fmt::format("{0};{1}", start, *_expiry);
}

void CosManager::Initialized()
{
    bucket = ServiceSettings::Current().StorageBucket;
    bucketRegion = ServiceSettings::Current().StorageRegion;
    _credentials.emplace();
}

void CosManager::OnFrame()
{
    if (_credentials)
        _credentials->RefreshIfDue();
}

Task<ObjectAccess> CosManager::AccessTo(std::string filePath)
{
    const Handle<CosManager> self(this);
    co_await _credentials.value().Ready();
    if (!self)
        throw Engine::CancelledError();
    const CustomQCloudCredentialProvider& held = *_credentials;
    co_return ObjectAccess{bucket, filePath, {bucketRegion, held.SecretId, held.SecretKey, held.SessionToken}};
}

Task<bool> CosManager::SetBytes(std::string bytes, std::string filePath)
{
    const Handle<CosManager> self(this);
    const std::size_t size = bytes.size();
    try {
        ObjectAccess object = co_await AccessTo(filePath);
        if (!self)
            throw Engine::CancelledError();
        ObjectStore& store = Engine::Shared<ObjectStore>();
        co_await _transfers.Run<bool>(
            [&store, object = std::move(object), bytes = std::move(bytes)](std::stop_token stop) mutable {
                object.Stop = std::move(stop);
                store.Put(object, std::move(bytes));
                return true;
            });
    } catch (const Engine::IoError& error) {
        Log::Error("[CosManager][SetBytes] 上传失败 {}", error.what());
        co_return false;
    }
    Log::Info("[CosManager][SetBytes] 已上传{}字节", size);
    co_return true;
}

Task<std::optional<std::string>> CosManager::GetBytes(std::string filePath)
{
    const Handle<CosManager> self(this);
    try {
        ObjectAccess object = co_await AccessTo(filePath);
        if (!self)
            throw Engine::CancelledError();
        ObjectStore& store = Engine::Shared<ObjectStore>();
        std::string bytes =
            co_await _transfers.Run<std::string>([&store, object = std::move(object)](std::stop_token stop) mutable {
                object.Stop = std::move(stop);
                // Told in the frames, as the bytes come; the log belongs to the main thread.
                return store.Get(object, [](std::int64_t completed, std::int64_t total) {
                    MainThreadDispatcher::Post([completed, total] { LogProgress(completed, total); });
                });
            });
        Log::Info("[CosManager][GetBytes] 已下载{}字节", bytes.size());
        co_return bytes;
    } catch (const Engine::IoError& error) {
        Log::Error("[CosManager][GetBytes] 下载失败 {}", error.what());
        co_return std::nullopt;
    }
}
