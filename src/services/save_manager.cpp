#include "services/save_manager.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/markup.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/save/game_mode_default_save.h"
#include "services/app_save_manager.h"

#include <cerrno>
#include <cstring>

namespace Files = Engine::Files;

namespace {

std::string ReadIfPresent(const std::filesystem::path& file, std::size_t limit)
{
    return Files::Exists(file) ? Files::Read(file, limit) : std::string();
}

void RemoveIfKept(const std::filesystem::path& kept)
{
    if (!kept.empty())
        Files::Remove(kept);
}

/// The day on which the file was last written.
Engine::DateTime DayOf(const std::filesystem::path& file)
{
    const auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
    return Engine::WallClock::ToLocal(
        std::chrono::duration_cast<std::chrono::milliseconds>(written.time_since_epoch()).count());
}

bool HasSlotFile(int index)
{
    std::error_code unknown;
    return std::filesystem::is_regular_file(SaveManager::SlotFile(index), unknown);
}

/// The entry of a run that lies in the slot's file, titled as the game titles it; none when the file holds no run that
/// can be continued.
std::optional<SaveManager::SaveInfo> FindRun(int index)
{
    const std::filesystem::path file = SaveManager::SlotFile(index);
    try {
        Game::Save::GameModeDefaultSave run;
        GameModeDefault::ReadRun(run, Files::Read(file, SaveManager::SlotFileLimit), GameModeDefault::MapBoard());
        return SaveManager::SaveInfo{run.SlotTitle(DayOf(file))};
    } catch (const std::runtime_error& error) {
        Log::Warning("[SaveManager][Initialized] 存档{}无法读取 {}", index, error.what());
    }
    return std::nullopt;
}

/// Why the system refused a file, and what the player can do about it.
std::string CauseText(const Files::SystemError& error)
{
    using enum Files::SystemError::Act;
    const std::string file = Engine::EscapeMarkup(Files::FileOfOwnName(error.File).string());
    const char* doing = error.Doing == Reading ? "读取" : error.Doing == Removing ? "删除" : "写入";
    switch (error.Code) {
    case ENOSPC:
        return fmt::format("磁盘已满，{} 无法{}。请腾出磁盘空间后再试", file, doing);
    case EDQUOT:
        return fmt::format("磁盘配额已用完，{} 无法{}。请腾出磁盘空间后再试", file, doing);
    case EROFS:
        return fmt::format("磁盘是只读的，{} 无法{}。请检查存档所在的磁盘是否被设为只读", file, doing);
    case EACCES:
    case EPERM:
        return fmt::format("没有{} {} 的权限。请检查存档文件夹的权限", doing, file);
    default:
        return fmt::format("{} 无法{}：{}", file, doing, Engine::EscapeMarkup(std::strerror(error.Code)));
    }
}

} // namespace

void SaveManager::Initialized()
{
    // Before anything is written: a run killed while saving leaves files that no later write would reuse. Only a game
    // that holds the folder's lock touches them, since another copy's writes under way look just the same, and it
    // clears them only once a restore that was cut short no longer needs them.
    const bool isHeld = Files::FolderLock::IsHeld(Files::DataFolder());
    const bool isSettled = !isHeld || SettleRestore();
    std::optional<SaveInfos> stored = ReadSaveInfos();
    // Without a list, each slot's file is listed that holds a run: a kept copy is as much the slot's run.
    if ((!isHeld || PutBackKeptRuns(stored.value_or(SaveInfos(SlotCount, SaveInfo{})))) && isSettled) {
        std::vector<std::string> written = {ProfileFile().filename().string(), Engine::Preferences::FileName,
                                            RestoreJournalFile().filename().string()};
        for (int index = 0; index < SlotCount; ++index)
            written.push_back(SlotFile(index).filename().string());
        Files::RemoveLeftovers(Files::DataFolder(), written);
    }
    if (stored) {
        MissingRuns = UnlistMissingRuns(*stored);
        FoundRuns = ListRunsOnDisk(*stored);
        // Or the next start would find the same again.
        if (!MissingRuns.empty() || !FoundRuns.empty())
            WriteMendedList(*stored);
    }
    Saves = stored ? *stored : RebuildSaveInfos();
    for (int index = 0; index < SlotCount; ++index)
        _isListed[index] = stored && (*stored)[index];
    _lastAutoSaveRealtime = Engine::Time::RealNow();
}

std::filesystem::path SaveManager::SlotFile(int index)
{
    return Files::DataFolder() / fmt::format("{0}_{1}.save", KeySave, index);
}

std::filesystem::path SaveManager::ProfileFile()
{
    return Files::DataFolder() / fmt::format("{0}.config", KeyAppSave);
}

std::string SaveManager::SlotName(int index)
{
    return index == 0 ? "自动保存" : fmt::format("存档{}", index);
}

std::string SaveManager::FailureText(const std::exception& error, std::string_view failure)
{
    // The player put it there, perhaps, or another program did: the game does not take it away itself.
    if (const auto* inTheWay = dynamic_cast<const Files::InTheWayError*>(&error))
        return fmt::format("{}：{} 挡住了保存，请把它移走", failure, Engine::EscapeMarkup(inTheWay->File.string()));
    // Either copy would write over what the other saved, so this one wrote nothing.
    if (const auto* inUse = dynamic_cast<const Files::FolderInUseError*>(&error))
        return fmt::format("{}：另一个正在运行的游戏也在使用存档文件夹 {}，本次没有写入。请关闭其中一个游戏", failure,
                           Engine::EscapeMarkup(inUse->Folder.string()));
    // What lies at that path now may be another copy's saves: nothing is written there until the game starts again.
    if (const auto* moved = dynamic_cast<const Files::FolderMovedError*>(&error))
        return fmt::format("{}：存档文件夹 {} 已被移动或替换，本次没有写入。请重新启动游戏", failure,
                           Engine::EscapeMarkup(moved->Folder.string()));
    if (const auto* refused = dynamic_cast<const Files::SystemError*>(&error))
        return fmt::format("{}：{}", failure, CauseText(*refused));
    return std::string(failure);
}

bool SaveManager::IsLastingFailure(const std::exception& error)
{
    return dynamic_cast<const Files::FolderMovedError*>(&error) != nullptr;
}

SaveManager::SaveInfos SaveManager::GetOrInitSaveInfos()
{
    return ReadSaveInfos().value_or(SaveInfos(SlotCount));
}

std::optional<SaveManager::SaveInfos> SaveManager::ReadSaveInfos()
{
    // Read before asking whether it is there: a member of another kind is taken out as damage, and then is not.
    const std::string text = Engine::Preferences::GetText(KeySave);
    if (!Engine::Preferences::Has(KeySave))
        return std::nullopt;
    try {
        return ParseSaveInfos(text);
    } catch (const Engine::DataError& error) {
        Log::Error("[SaveManager][GetOrInitSaveInfos] 存档列表损坏 {}", error.what());
    }
    // A list that names the wrong slots would hide runs that lie on disk.
    Engine::Preferences::Discard(KeySave);
    return std::nullopt;
}

// Only what the game writes: one entry for each slot, each nothing or a title.
SaveManager::SaveInfos SaveManager::ParseSaveInfos(std::string_view text)
{
    const Engine::DataNode list = Engine::DataNode::ParseJson(text);
    if (!list.IsList() || list.Items().size() != SlotCount)
        list.Fail(fmt::format("expected a list of {} slots", SlotCount));
    for (const Engine::DataNode& entry : list.Items()) {
        if (!entry.IsNull() && (!entry.IsMap() || entry["Title"].GetKind() != Engine::DataNode::Kind::Text))
            entry.Fail("expected nothing or a title");
    }
    return Engine::FromData<SaveInfos>(list, {.IsLenient = true});
}

// A list that the settings stated more than once may be older than the runs on disk, and so may one whose own write
// failed, or was cut short after the slot's file had been written.
std::vector<int> SaveManager::ListRunsOnDisk(SaveInfos& infos)
{
    const char* cause = Engine::Preferences::WasRepeated(KeySave) ? "存档列表重复，" : "存档列表未列出";
    std::vector<int> found;
    for (int index = 0; index < SlotCount; ++index) {
        if (infos[index] || !HasSlotFile(index))
            continue;
        infos[index] = FindRun(index);
        if (infos[index])
            found.push_back(index);
        Log::Warning("[SaveManager][Initialized] {}存档{}，{}", cause, index, infos[index] ? "已找回" : "未列入");
    }
    return found;
}

// A file that lies there but cannot be read may come back, as a disk that is mounted again does: it stays listed.
std::vector<int> SaveManager::UnlistMissingRuns(SaveInfos& infos)
{
    std::vector<int> missing;
    for (int index = 0; index < SlotCount; ++index) {
        if (!infos[index] || Files::Exists(SlotFile(index)))
            continue;
        infos[index].reset();
        missing.push_back(index);
        Log::Warning("[SaveManager][Initialized] 存档{}的文件已丢失，已从存档列表中移除", index);
    }
    return missing;
}

void SaveManager::WriteMendedList(const SaveInfos& infos)
{
    try {
        Engine::Preferences::SetText(KeySave, Engine::ToJsonText(infos));
    } catch (const Engine::IoError& error) {
        Log::Error("[SaveManager][Initialized] 存档列表保存失败 {}", error.what());
        ListFailure = FailureText(error, "存档列表保存失败");
    }
}

SaveManager::SaveInfos SaveManager::RebuildSaveInfos()
{
    SaveInfos infos(SlotCount);
    for (int index = 0; index < SlotCount; ++index) {
        if (!HasSlotFile(index))
            continue;
        infos[index] = FindRun(index);
        Log::Warning("[SaveManager][Initialized] 存档列表缺失，存档{}{}", index, infos[index] ? "已找回" : "未列入");
    }
    return infos;
}

void SaveManager::SaveDataFile(int index, std::string_view data, std::string title)
{
    // The slot of a settled run is taken once its rewards are on disk where they can be: a kill that follows must not
    // leave the player neither.
    if (_hidden.at(index))
        AppSaveManager::Instance().WriteIfUnwritten();
    SaveInfos saves = Saves;
    saves.at(index) = SaveInfo{std::move(title)};
    KeepUnlistedFile(index);
    const std::filesystem::path file = SlotFile(index);
    // The old run stays at hand until the list names the new one: on a full disk, list and slot stay as they were.
    const bool wasThere = Files::Exists(file);
    const std::filesystem::path kept = wasThere ? Files::TryKeep(file) : std::filesystem::path();
    const auto putBack = [&] {
        Engine::Guard("putting the old run back", [&] {
            if (!kept.empty())
                Files::Rename(kept, file);
            else if (!wasThere)
                Files::Remove(file);
        });
    };
    try {
        Files::Write(file, data);
    } catch (const Files::NotDurableError&) {
        // The new run is in place, but a power cut may take it away: the player hears that the save failed, so the
        // slot goes on with the run that the list names.
        putBack();
        throw;
    } catch (const Engine::IoError&) {
        Engine::Guard("removing the copy of the old run", [&] { RemoveIfKept(kept); });
        throw;
    }
    try {
        WriteSaveInfos(saves);
    } catch (const Engine::IoError&) {
        putBack();
        throw;
    }
    Saves = std::move(saves);
    _hidden.at(index).reset();
    Engine::Guard("removing the old run", [&] { RemoveIfKept(kept); });
}

std::string SaveManager::ReadDataFile(int index) const
{
    return Saves.at(index) ? ReadIfPresent(SlotFile(index), SlotFileLimit) : std::string();
}

void SaveManager::RemoveDataFile(int index)
{
    // What the list does not name is no run that the player has given up.
    if (!Saves.at(index))
        KeepUnlistedFile(index);
    // The list goes first: cut short, this leaves a file that nobody reads, and not a title without its run.
    SaveInfos saves = Saves;
    saves.at(index).reset();
    std::optional<HiddenRun> hidden = std::exchange(_hidden.at(index), std::nullopt);
    try {
        WriteSaveInfos(saves);
    } catch (const Engine::IoError&) {
        _hidden[index] = std::move(hidden);
        throw;
    }
    Saves = std::move(saves);
    Files::Remove(SlotFile(index));
}

void SaveManager::RemoveDataFileByKey(std::string_view id)
{
    RemoveDataFilesIfUnchanged(FindDataFilesByKey(id));
}

std::map<int, std::string> SaveManager::FindDataFilesByKey(std::string_view id) const
{
    std::map<int, std::string> found;
    for (int index = 0; index < SlotCount; ++index) {
        if (!Saves[index])
            continue;
        Game::Save::GameModeDefaultSave run;
        try {
            std::string text = ReadDataFile(index);
            run.ReadJson(text);
            if (run.GetId() == id || run.GetId() == Game::Save::GameModeDefaultSave::NoId)
                found.emplace(index, std::move(text));
        } catch (const std::runtime_error& error) {
            Log::Warning("[SaveManager][RemoveDataFileByKey] 存档{}无法读取 {}", index, error.what());
        }
    }
    return found;
}

void SaveManager::RemoveDataFilesIfUnchanged(const std::map<int, std::string>& found)
{
    for (const auto& [index, text] : found) {
        std::string now;
        try {
            now = ReadDataFile(index);
        } catch (const std::runtime_error& error) {
            Log::Warning("[SaveManager][RemoveDataFileByKey] 存档{}无法读取 {}", index, error.what());
            continue;
        }
        if (Saves[index] && now == text)
            RemoveDataFile(index);
    }
}

void SaveManager::HideRuns(const std::vector<std::string>& ids, bool isWithoutIdToo)
{
    for (int index = 0; index < SlotCount; ++index) {
        if (!Saves[index])
            continue;
        Game::Save::GameModeDefaultSave run;
        std::string text;
        try {
            text = ReadDataFile(index);
            run.ReadJson(text);
        } catch (const std::runtime_error& error) {
            Log::Warning("[SaveManager][HideRuns] 存档{}无法读取 {}", index, error.what());
            continue;
        }
        const std::string id = run.GetId();
        if (!Tools::Has(ids, id) && !(isWithoutIdToo && id == Game::Save::GameModeDefaultSave::NoId))
            continue;
        _hidden[index] = HiddenRun{.Info = *std::exchange(Saves[index], std::nullopt), .Text = std::move(text)};
        // A run that the start listed again may be one whose removal was cut short.
        std::erase(FoundRuns, index);
    }
}

void SaveManager::RemoveHiddenRuns()
{
    for (int index = 0; index < SlotCount; ++index) {
        if (!_hidden[index])
            continue;
        // What stays hidden goes at the next chance.
        try {
            if (ReadListedFile(index) == _hidden[index]->Text)
                RemoveDataFile(index);
        } catch (const std::runtime_error& error) {
            Log::Warning("[SaveManager][RemoveHiddenRuns] 存档{}未能删除 {}", index, error.what());
        }
    }
}

std::optional<std::vector<std::string>> SaveManager::ListedRunIds() const
{
    const SaveInfos listed = ListedOnDisk(Saves);
    std::vector<std::string> ids;
    for (int index = 0; index < SlotCount; ++index) {
        if (!listed[index])
            continue;
        try {
            Game::Save::GameModeDefaultSave run;
            run.ReadJson(ReadListedFile(index));
            ids.push_back(run.GetId());
        } catch (const std::runtime_error& error) {
            Log::Warning("[SaveManager][ListedRunIds] 存档{}无法读取 {}", index, error.what());
            return std::nullopt;
        }
    }
    return ids;
}

// A folder that cannot be synced leaves the new profile in place, where a power cut may undo it; the save counts as
// failed, and the profile in memory is written again with the next save.
void SaveManager::AppSaveDataFile(std::string_view data)
{
    KeepUnreadableAppSaveFile();
    Files::Write(ProfileFile(), data);
}

// What could not be read may still be whole; the new file must not take its place.
void SaveManager::KeepUnreadableAppSaveFile()
{
    if (!_isAppSaveUnread)
        return;
    _unreadableAppSave = Files::SetAside(ProfileFile(), "unreadable");
    _isAppSaveUnread = false;
}

std::filesystem::path SaveManager::SetUnreadableAppSaveFileAside()
{
    Engine::Guard("setting the unreadable profile aside", [this] { KeepUnreadableAppSaveFile(); });
    return _unreadableAppSave;
}

std::string SaveManager::ReadAppSaveFile()
{
    try {
        return ReadIfPresent(ProfileFile(), ProfileFileLimit);
    } catch (const Engine::IoError&) {
        _unreadableAppSave = ProfileFile();
        _isAppSaveUnread = true;
        throw;
    }
}

bool SaveManager::HasAppSaveFile() const
{
    return Files::Exists(ProfileFile());
}

void SaveManager::ClearAppSaveFile()
{
    Files::Remove(ProfileFile());
}

std::filesystem::path SaveManager::SetAppSaveFileAside()
{
    return Files::SetAside(ProfileFile());
}

void SaveManager::WriteSaveInfos(const SaveInfos& saves)
{
    const SaveInfos listed = ListedOnDisk(saves);
    Engine::Preferences::SetText(KeySave, Engine::ToJsonText(listed));
    for (int index = 0; index < SlotCount; ++index)
        _isListed[index] = listed[index].has_value();
}

SaveManager::SaveInfos SaveManager::ListedOnDisk(SaveInfos saves) const
{
    for (int index = 0; index < SlotCount; ++index) {
        if (!saves[index] && _hidden[index])
            saves[index] = _hidden[index]->Info;
    }
    return saves;
}

std::string SaveManager::ReadListedFile(int index) const
{
    return ReadIfPresent(SlotFile(index), SlotFileLimit);
}

// The list may have been lost, or a save cut short between the file and the list: such a file can be a run's only copy.
void SaveManager::KeepUnlistedFile(int index) const
{
    const std::filesystem::path file = SlotFile(index);
    std::error_code unknown;
    if (!_isListed.at(index) && std::filesystem::is_regular_file(file, unknown))
        Log::Warning("[SaveManager] 未列入的存档{}另存为 {}", index, Files::SetAside(file, "unlisted").string());
}
