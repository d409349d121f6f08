// The cloud save: the profile, the slot list and the four runs, as one package.

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "services/app.h"
#include "services/app_save_manager.h"
#include "services/cos_manager.h"
#include "services/profile_ranges.h"
#include "services/save_manager.h"
#include "services/user_manager.h"

namespace {

constexpr double SecondsBetweenAutomaticUploads = 3600;

using RunTexts = std::vector<std::string>;

/// Each member is itself a JSON text.
struct CloudPackage {
    std::string AppSave;
    std::string SaveInfos;
    std::string SaveData;
    DESCRIBE_FIELDS(AppSave, SaveInfos, SaveData)
};

/// Four slots, and a title for every run that a slot can hold.
bool IsConsistent(const SaveManager::SaveInfos& infos, const RunTexts& texts)
{
    const auto fits = [](const auto& info, const std::string& text) {
        return (info || text.empty()) && text.size() <= SaveManager::SlotFileLimit;
    };
    return infos.size() == SaveManager::SlotCount &&
           std::equal(infos.begin(), infos.end(), texts.begin(), texts.end(), fits);
}

} // namespace

bool SaveManager::UploadCloudStorage(const std::string& filePath)
{
    RunTexts texts;
    for (int index = 0; index < SlotCount; ++index)
        texts.push_back(ReadDataFile(index));
    const CloudPackage package{ReadAppSaveFile(), Engine::ToJsonText(Saves), Engine::ToJsonText(texts)};
    if (!CosManager::Instance().SetBytes(Engine::ToJsonText(package), filePath))
        return false;
    Log::Info("[SaveManager][UploadCloudStorage] 上传成功");
    return true;
}

bool SaveManager::ReaderCloudStorage(const std::string& filePath)
{
    std::optional<AppSaveData> profile;
    std::optional<SaveInfos> infos;
    std::optional<RunTexts> texts;
    try {
        const auto bytes = CosManager::Instance().GetBytes(filePath);
        if (!bytes)
            throw Engine::IoError("nothing was downloaded");
        const auto package = Engine::FromJsonText<CloudPackage>(*bytes).value_or(CloudPackage());
        // Taken only as the start would take it, and only when it can be written back.
        profile = ProfileRanges::Read(package.AppSave);
        if (profile)
            ProfileRanges::Write(*profile);
        infos = Engine::FromJsonText<SaveInfos>(package.SaveInfos);
        texts = Engine::FromJsonText<RunTexts>(package.SaveData);
    } catch (const std::runtime_error& error) {
        // The message, a blank, and then no stack trace: the error does not carry one.
        Log::Error("[SaveManager][ReaderCloudStorage] 读取失败 {} ", error.what());
        return false;
    }
    if (!profile || !infos || !texts || !IsConsistent(*infos, *texts)) {
        Log::Error("[SaveManager][ReaderCloudStorage] 读取失败");
        return false;
    }

    AppSaveManager::Instance().SetData(std::move(*profile));
    // The list is written with each slot, not once ahead of them, so that it never names a run not yet written.
    for (int index = 0; index < SlotCount; ++index) {
        if ((*texts)[index].empty())
            RemoveDataFile(index);
        else
            SaveDataFile(index, (*texts)[index], (*infos)[index]->Title);
    }
    return true;
}

Task<> SaveManager::TryAutoSaveCloudStorage()
{
    if (Engine::Time::RealNow() - _lastAutoSaveRealtime < SecondsBetweenAutomaticUploads ||
        UserManager::Instance().CloudStorage.IsNull())
        co_return;
    _lastAutoSaveRealtime = Engine::Time::RealNow();
    try {
        co_await AutoSaveCloudStorage();
    } catch (const std::exception& error) {
        Log::Warning("[SaveManager][TryAutoSaveCloudStorage] 自动存档失败: {}", error.what());
    }
}

Task<> SaveManager::AutoSaveCloudStorage()
{
    const auto path = UserManager::Instance().CloudPackagePath();
    if (!path || !UploadCloudStorage(*path))
        Log::Warning("数据空自动存档失败");
    else if (App::IsSuccess(co_await App::ApiUploadSaveToCloudStorage(App::UploadDescription(), true)))
        Log::Info("自动存档成功");
    co_await UserManager::Instance().UpdateGetCloudStorageInfo();
}
