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

/// What is known of why the store did not take or hand over the package. The store's own word for its refusal is a
/// plain word, and what else its reply said is left out: it may quote the request, credentials and all.
std::string FailureOf(const Engine::IoError& error)
{
    using enum StoreError::Reason;
    const auto* store = dynamic_cast<const StoreError*>(&error);
    if (!store)
        return "服务器给出的云存档位置无法使用";
    const std::string answer =
        store->Code.empty() ? fmt::format("{}", store->Status) : fmt::format("{} {}", store->Status, store->Code);
    switch (store->Why) {
    case NoStore:
        return "本游戏没有设置云存储";
    case NoCredentials:
        return "没能从服务器取得云存储的凭证，请稍后再试";
    case Unreached:
        return "云存储没有应答，请检查网络后再试";
    case Refused:
        break;
    }
    if (store->Status == 401 || store->Status == 403)
        return fmt::format("云存储拒绝了访问（{}）", answer);
    if (store->Status == 404)
        return fmt::format("云存储中没有找到云存档（{}）", answer);
    if (store->Status >= 500)
        return fmt::format("云存储暂时无法使用（{}），请稍后再试", answer);
    return fmt::format("云存储拒绝了请求（{}）", answer);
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
        if (self)
            LastFailure = FailureOf(error);
        co_return false;
    }
    Log::Info("[CosManager][SetBytes] 已上传{}字节", size);
    LastFailure.clear();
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
        LastFailure.clear();
        co_return bytes;
    } catch (const Engine::IoError& error) {
        Log::Error("[CosManager][GetBytes] 下载失败 {}", error.what());
        if (self)
            LastFailure = FailureOf(error);
        co_return std::nullopt;
    }
}
