// The cloud save: the profile, the slot list and the four runs, as one package.

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "game/mode/game_mode_default.h"
#include "game/save/game_mode_default_save.h"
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

/// What was wrong with a package, in the player's words, and for the log.
struct Damage {
    std::vector<std::string> Members;
    std::vector<std::string> Reasons;

    void Add(std::string member, std::string_view reason)
    {
        Reasons.push_back(fmt::format("{}: {}", member, reason));
        Members.push_back(std::move(member));
    }
};

} // namespace

/// A place among the cloud transfers, from the request until the transfer is over or given up.
class SaveManager::CloudTurn {
public:
    explicit CloudTurn(SaveManager& owner) : _owner(&owner), _id(owner._nextCloudTurn++)
    {
        owner._cloudTurns.push_back(_id);
    }
    ~CloudTurn()
    {
        if (_owner)
            std::erase(_owner->_cloudTurns, _id);
    }
    CloudTurn(const CloudTurn&) = delete;
    CloudTurn& operator=(const CloudTurn&) = delete;

    /// Until every transfer asked for before this one is over.
    Task<> Wait() const
    {
        const auto isFirst = [owner = _owner, id = _id] { return !owner || owner->_cloudTurns.front() == id; };
        if (!isFirst())
            co_await WaitUntil(isFirst);
        if (!_owner)
            throw Engine::CancelledError();
    }

private:
    Handle<SaveManager> _owner;
    int _id;
};

Task<bool> SaveManager::UploadCloudStorage(std::string filePath)
{
    const CloudTurn turn(*this);
    co_await turn.Wait();
    // Whatever lies at the folder's path once it was moved may be another copy's: it is not this game's to send.
    Engine::Files::FolderLock::Confirm(Engine::Files::DataFolder());
    // The files as they are: a run settled while its rewards are not on disk yet goes with the profile that lacks them.
    RunTexts texts;
    SaveInfos infos = ListedOnDisk(Saves);
    for (int index = 0; index < SlotCount; ++index) {
        texts.push_back(infos[index] ? ReadListedFile(index) : std::string());
        // A title whose file is gone names no run that can be continued, and the restore refuses a title without one.
        if (texts.back().empty())
            infos[index].reset();
    }
    const CloudPackage package{ReadAppSaveFile(), Engine::ToJsonText(infos), Engine::ToJsonText(texts)};
    if (!co_await CosManager::Instance().SetBytes(Engine::ToJsonText(package), filePath))
        co_return false;
    Log::Info("[SaveManager][UploadCloudStorage] 上传成功");
    co_return true;
}

Task<bool> SaveManager::ReaderCloudStorage(std::string filePath, std::string* refusal)
{
    const Handle<SaveManager> self(this);
    const CloudTurn turn(*this);
    co_await turn.Wait();
    const std::optional<std::string> bytes = co_await CosManager::Instance().GetBytes(filePath);
    // The files are put in place here, on the main thread, once the package is in.
    if (!self)
        throw Engine::CancelledError();
    co_return TakeCloudPackage(bytes, refusal);
}

bool SaveManager::TakeCloudPackage(const std::optional<std::string>& bytes, std::string* refusal)
{
    CloudPackage package;
    try {
        if (!bytes)
            throw Engine::IoError("nothing was downloaded");
        package = Engine::FromJsonText<CloudPackage>(*bytes).value_or(CloudPackage());
    } catch (const std::runtime_error& error) {
        // The message, a blank, and then no stack trace: the error does not carry one.
        Log::Error("[SaveManager][ReaderCloudStorage] 读取失败 {} ", error.what());
        if (refusal)
            *refusal = bytes ? "云存档已损坏" : CosManager::Instance().LastFailure;
        return false;
    }

    // Each member is read as the start reads its file, and each run as continuing it reads it: nothing is taken that
    // the next start would set aside, or that could not be continued.
    Damage damage;
    std::optional<AppSaveData> profile;
    std::string profileText;
    try {
        if (package.AppSave.size() > ProfileFileLimit)
            throw Engine::DataError(fmt::format("longer than {} bytes", ProfileFileLimit));
        profile = ProfileRanges::Read(package.AppSave);
        if (!profile)
            throw Engine::DataError("there is none");
        profileText = ProfileRanges::Write(*profile);
    } catch (const std::runtime_error& error) {
        damage.Add("局外存档", error.what());
    }
    SaveInfos infos(SlotCount);
    bool areSlotsRead = true;
    try {
        infos = ParseSaveInfos(package.SaveInfos);
    } catch (const std::runtime_error& error) {
        damage.Add("存档列表", error.what());
        areSlotsRead = false;
    }
    RunTexts texts(SlotCount);
    // A slot that holds something other than a text is named, as one whose run is cut is.
    std::vector<std::string> notRuns(SlotCount);
    try {
        const Engine::DataNode list = Engine::DataNode::ParseJson(package.SaveData);
        if (!list.IsList() || list.Items().size() != SlotCount)
            list.Fail(fmt::format("expected a list of {} slots", SlotCount));
        for (int index = 0; index < SlotCount; ++index) {
            const Engine::DataNode& text = list.Items()[index];
            if (text.GetKind() == Engine::DataNode::Kind::Text)
                texts[index] = text.AsText();
            else
                notRuns[index] = "expected the text of a run, not " + text.ToJson().substr(0, 80);
        }
    } catch (const std::runtime_error& error) {
        damage.Add("存档", error.what());
        areSlotsRead = false;
    }
    const std::optional<GameModeDefault::RunBoard> board =
        areSlotsRead ? std::optional(GameModeDefault::MapBoard()) : std::nullopt;
    for (int index = 0; index < SlotCount; ++index) {
        if (!notRuns[index].empty()) {
            damage.Add(SlotName(index), notRuns[index]);
            continue;
        }
        if (!board)
            continue;
        try {
            // The list names each run, and nothing else.
            if (infos[index].has_value() != !texts[index].empty())
                throw Engine::DataError(infos[index] ? "a title without a run" : "a run without a title");
            if (texts[index].size() > SlotFileLimit)
                throw Engine::DataError(fmt::format("longer than {} bytes", SlotFileLimit));
            Game::Save::GameModeDefaultSave run;
            if (!texts[index].empty())
                GameModeDefault::ReadRun(run, texts[index], *board);
        } catch (const std::runtime_error& error) {
            damage.Add(SlotName(index), error.what());
        }
    }
    if (!damage.Members.empty()) {
        Log::Error("[SaveManager][ReaderCloudStorage] 读取失败 {}", Engine::Join(damage.Reasons, "; "));
        if (refusal)
            *refusal = fmt::format("云存档中的{}已损坏", Engine::Join(damage.Members, "、"));
        return false;
    }

    WriteRestored(profileText, infos, texts);
    Saves = std::move(infos);
    _hidden = {};
    for (int index = 0; index < SlotCount; ++index)
        _isListed[index] = Saves[index].has_value();
    AppSaveManager::Instance().TakeRestored(std::move(*profile));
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
    if (!path || !co_await UploadCloudStorage(*path))
        Log::Warning("数据空自动存档失败");
    else if (App::IsSuccess(co_await App::ApiUploadSaveToCloudStorage(App::UploadDescription(), true)))
        Log::Info("自动存档成功");
    co_await UserManager::Instance().UpdateGetCloudStorageInfo();
}
