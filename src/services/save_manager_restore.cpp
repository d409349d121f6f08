// Putting a restored package in place, all or nothing, across a kill or a power cut too: each file is staged beside
// its own and what it replaces kept under a second name, and a journal of those names is on disk before the first file
// is put in place. The next start finishes what the journal names, or undoes it where it was being undone.

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/save_manager.h"

#include <algorithm>
#include <ranges>

namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;

/// One file that the restore writes, or removes where it has no bytes. Each name is one of the data folder's.
struct RestoredFile {
    std::string File;
    /// Where the new bytes wait until every file can be put in place; empty for a file that goes.
    std::string Staged;
    /// A second name of what lay at the file's name, or a copy of it; empty where nothing did, or a folder.
    std::string Kept;
    /// The mark under which what lay there is set aside once the restore is done, where it is not simply let go.
    std::string Aside;
    bool WasThere = false;

    DESCRIBE_FIELDS(File, Staged, Kept, Aside, WasThere)
};

struct RestoreJournal {
    std::vector<RestoredFile> Replaced;
    /// The list of slots, written once every file is in place: from then on the restore is done.
    std::string SaveInfos;
    /// Being taken back, as after a failure: a start goes on taking it back.
    bool IsUndone = false;

    DESCRIBE_FIELDS(Replaced, SaveInfos, IsUndone)
};

std::function<void()>& StepWatch()
{
    static std::function<void()> watch;
    return watch;
}

void RestoreStep()
{
    if (StepWatch())
        StepWatch()();
}

fs::path InFolder(std::string_view name)
{
    return Files::DataFolder() / name;
}

fs::file_status StatusOf(std::string_view name)
{
    std::error_code unknown;
    return fs::symlink_status(InFolder(name), unknown);
}

/// Only the game's own regular files are renamed or removed, never what a person or another program put there.
bool IsOwnFileThere(std::string_view name)
{
    return !name.empty() && fs::is_regular_file(StatusOf(name));
}

/// The names of the files that a package holds, and so the only ones that a journal or a kept copy may stand for.
std::vector<std::string> RestoredNames()
{
    std::vector<std::string> names = {SaveManager::ProfileFile().filename().string()};
    for (int index = 0; index < SaveManager::SlotCount; ++index)
        names.push_back(SaveManager::SlotFile(index).filename().string());
    return names;
}

void WriteJournal(const RestoreJournal& journal)
{
    RestoreStep();
    Files::Write(SaveManager::RestoreJournalFile(), Engine::ToJsonText(journal));
}

/// What lies at the name may be a person's: only a name of the game's own beside one of its files is taken.
RestoreJournal ReadJournal()
{
    const auto journal = Engine::FromJsonText<RestoreJournal>(
        Files::Read(SaveManager::RestoreJournalFile(), SaveManager::ProfileFileLimit));
    if (!journal)
        throw Engine::DataError("the journal is empty");
    const std::vector<std::string> files = RestoredNames();
    for (const RestoredFile& file : journal->Replaced) {
        const bool isKnown = std::ranges::find(files, file.File) != files.end();
        const auto isBeside = [&](const std::string& name, std::string_view mark) {
            return name.empty() || (Files::OwnedFileName(name) == file.File && name.ends_with(mark));
        };
        if (!isKnown || !isBeside(file.Staged, ".new") || !isBeside(file.Kept, ".old") ||
            (file.Aside != "" && file.Aside != "unlisted" && file.Aside != "unreadable"))
            throw Engine::DataError(fmt::format("the journal names {} {} {}", file.File, file.Staged, file.Kept));
    }
    Engine::DataNode::ParseJson(journal->SaveInfos);
    return *journal;
}

/// Without a journal to say how far the restore came, each file may hold the package's bytes or its own, and each kept
/// copy may be a run's only one: a copy whose file is gone is put back, and one that differs from its file is set aside
/// beside it, so that the clearing of leftovers takes only what the files themselves still hold, and the package's
/// staged bytes, which the cloud keeps. Answers whether each copy was put back or set aside.
bool KeepCopiesOfUnknownRestore()
{
    const std::vector<std::string> files = RestoredNames();
    std::vector<fs::path> kept;
    std::error_code unknown;
    for (const fs::directory_entry& entry : fs::directory_iterator(Files::DataFolder(), unknown)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".old") && std::ranges::find(files, Files::OwnedFileName(name)) != files.end() &&
            entry.symlink_status(unknown).type() == fs::file_type::regular)
            kept.push_back(entry.path());
    }
    std::ranges::sort(kept);
    bool isEach = true;
    for (const fs::path& copy : kept) {
        const fs::path file = InFolder(Files::OwnedFileName(copy.filename().string()));
        isEach &= Engine::Guard("keeping a copy of a restore cut short", [&] {
            if (!Files::Exists(file)) {
                Files::Rename(copy, file);
                Log::Warning("[SaveManager][Initialized] {} 已从 {} 找回", file.string(), copy.string());
            } else if (std::error_code differs; !fs::equivalent(copy, file, differs)) {
                Log::Warning("[SaveManager][Initialized] {} 的旧文件另存为 {}", file.string(),
                             Files::SetAside(file, "kept", copy).string());
            }
        });
    }
    return isEach;
}

/// A second name of what lies at the file's name, or where the file system has none, a copy.
std::string Keep(const fs::path& file)
{
    fs::path kept = Files::TryKeep(file);
    if (kept.empty()) {
        kept = file.parent_path() / Files::OwnName(file, "old");
        Files::Write(kept, Files::Read(file));
    }
    return kept.filename().string();
}

/// From wherever it was cut short: a file whose staged bytes are gone is in place already.
std::vector<fs::path> Finish(const RestoreJournal& journal)
{
    for (const RestoredFile& file : journal.Replaced) {
        const fs::path target = InFolder(file.File);
        if (!file.Staged.empty()) {
            if (IsOwnFileThere(file.Staged)) {
                RestoreStep();
                Files::Rename(InFolder(file.Staged), target);
            }
        } else if (fs::is_directory(StatusOf(file.File))) {
            throw Files::InTheWayError(fmt::format("cannot remove {}: it is a folder", target.string()), target);
        } else if (fs::exists(StatusOf(file.File))) {
            RestoreStep();
            Files::RemoveDurably(target);
        }
    }
    RestoreStep();
    Engine::Preferences::SetText(SaveManager::KeySave, journal.SaveInfos);
    // Done: what follows only lets the old files go, and a failure there loses nothing that the player has.
    std::vector<fs::path> asides(journal.Replaced.size());
    for (std::size_t index = 0; index < journal.Replaced.size(); ++index) {
        const RestoredFile& file = journal.Replaced[index];
        if (!IsOwnFileThere(file.Kept))
            continue;
        RestoreStep();
        Engine::Guard("letting a replaced file go", [&] {
            if (file.Aside.empty())
                Files::Remove(InFolder(file.Kept));
            else
                asides[index] = Files::SetAside(InFolder(file.File), file.Aside, InFolder(file.Kept));
        });
    }
    RestoreStep();
    Engine::Guard("removing the restore's journal", [] { Files::RemoveDurably(SaveManager::RestoreJournalFile()); });
    return asides;
}

/// From wherever it was cut short, also while it was being undone: a kept file that is gone is back at its name. Each
/// file is put back that can be, and the journal stays where one cannot.
void Undo(const RestoreJournal& journal)
{
    std::exception_ptr failure;
    const auto attempt = [&](const auto& change) {
        RestoreStep();
        try {
            change();
        } catch (const Files::NotDurableError& error) {
            // In place, which is all that can be done: the failure is the one that the player hears of.
            Log::Warning("[SaveManager] {}", error.what());
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    };
    for (const RestoredFile& file : journal.Replaced | std::views::reverse) {
        const fs::path target = InFolder(file.File);
        // Never put in place: what lies there is what lay there.
        if (IsOwnFileThere(file.Staged))
            continue;
        if (IsOwnFileThere(file.Kept))
            attempt([&] { Files::Rename(InFolder(file.Kept), target); });
        else if (!file.WasThere && !file.Staged.empty() && IsOwnFileThere(file.File))
            attempt([&] { Files::RemoveDurably(target); });
    }
    if (failure)
        std::rethrow_exception(failure);
    for (const RestoredFile& file : journal.Replaced) {
        for (const std::string& name : {file.Staged, file.Kept}) {
            if (IsOwnFileThere(name))
                attempt([&] { Files::Remove(InFolder(name)); });
        }
    }
    attempt([] { Files::RemoveDurably(SaveManager::RestoreJournalFile()); });
    if (failure)
        std::rethrow_exception(failure);
}

/// Takes the restore back, and tells the journal so first, so that a kill meanwhile leaves a start to take back the
/// rest and not to put the package's files in place beside the old ones.
void TakeBack(RestoreJournal& journal, bool isWritten)
{
    journal.IsUndone = true;
    if (isWritten)
        Engine::Guard("marking the restore as taken back", [&] { WriteJournal(journal); });
    Engine::Guard("taking the restore back", [&] { Undo(journal); });
}

} // namespace

std::filesystem::path SaveManager::RestoreJournalFile()
{
    return Files::DataFolder() / fmt::format("{0}_Restore.journal", KeySave);
}

void SaveManager::WriteRestored(const std::string& profile, const SaveInfos& infos,
                                const std::vector<std::string>& texts)
{
    // Before the first write: a folder found where the game's own was has nothing of this restore to take back.
    Files::FolderLock::Confirm(Files::DataFolder());
    RestoreJournal journal{.SaveInfos = Engine::ToJsonText(infos)};
    std::vector<const std::string*> bytes;
    // What the game could not read, or what the list does not name, may be a run's only copy: it is set aside, and
    // only once the restore is done, so that a failure leaves every name as it was.
    journal.Replaced.push_back(
        {.File = ProfileFile().filename().string(), .Aside = _isAppSaveUnread ? "unreadable" : ""});
    bytes.push_back(&profile);
    for (int index = 0; index < SlotCount; ++index) {
        std::error_code unknown;
        const bool isUnlisted = !_isListed.at(index) && fs::is_regular_file(SlotFile(index), unknown);
        journal.Replaced.push_back(
            {.File = SlotFile(index).filename().string(), .Aside = isUnlisted ? "unlisted" : ""});
        bytes.push_back(texts[index].empty() ? nullptr : &texts[index]);
    }
    bool isWritten = false;
    std::vector<fs::path> asides;
    try {
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            if (!bytes[index])
                continue;
            const fs::path file = InFolder(journal.Replaced[index].File);
            const fs::path staged = file.parent_path() / Files::OwnName(file, "new");
            RestoreStep();
            Files::Write(staged, *bytes[index]);
            journal.Replaced[index].Staged = staged.filename().string();
        }
        for (RestoredFile& file : journal.Replaced) {
            const fs::file_status status = StatusOf(file.File);
            file.WasThere = fs::exists(status);
            // A folder in the way stays, and stops the restore below.
            if (file.WasThere && !fs::is_directory(status)) {
                RestoreStep();
                file.Kept = Keep(InFolder(file.File));
            }
        }
        isWritten = true;
        WriteJournal(journal);
        asides = Finish(journal);
    } catch (...) {
        TakeBack(journal, isWritten);
        throw;
    }
    if (!journal.Replaced.front().Aside.empty()) {
        _unreadableAppSave = asides.front();
        _isAppSaveUnread = false;
    }
    for (int index = 0; index < SlotCount; ++index) {
        if (!asides[index + 1].empty())
            Log::Warning("[SaveManager] 未列入的存档{}另存为 {}", index, asides[index + 1].string());
    }
}

bool SaveManager::SettleRestore()
{
    // What else lies at its name is not the game's: the next restore's write takes its place, or fails on a folder.
    std::error_code unknown;
    if (!fs::is_regular_file(fs::symlink_status(RestoreJournalFile(), unknown)))
        return true;
    RestoreJournal journal;
    try {
        journal = ReadJournal();
    } catch (const std::runtime_error& error) {
        // Its names cannot be trusted, and the files beside its own may be the only copies of runs.
        Log::Error("[SaveManager][Initialized] 云存档读取记录已损坏 {}", error.what());
        // The journal goes only once they are kept, so that a start that cannot keep one tries again.
        return KeepCopiesOfUnknownRestore() &&
               Engine::Guard("setting the restore's journal aside", [] { Files::SetAside(RestoreJournalFile()); });
    }
    if (!journal.IsUndone) {
        try {
            Finish(journal);
            Log::Warning("[SaveManager][Initialized] 上次中断的云存档读取已完成");
            return true;
        } catch (const std::exception& error) {
            Log::Error("[SaveManager][Initialized] 上次中断的云存档读取无法完成，已撤销 {}", error.what());
        }
        journal.IsUndone = true;
        Engine::Guard("marking the restore as taken back", [&] { WriteJournal(journal); });
    }
    try {
        Undo(journal);
        Log::Warning("[SaveManager][Initialized] 上次中断的云存档读取已撤销");
        return true;
    } catch (const std::exception& error) {
        Log::Error("[SaveManager][Initialized] 上次中断的云存档读取无法撤销 {}", error.what());
    }
    return false;
}

// A restore cut short before the journal was kept, or by a game that kept none, leaves a listed slot's run only in the
// second name that it kept of it, which the clearing of leftovers would take.
bool SaveManager::PutBackKeptRuns(const SaveInfos& infos)
{
    std::vector<fs::directory_entry> kept;
    std::error_code unknown;
    for (const fs::directory_entry& entry : fs::directory_iterator(Files::DataFolder(), unknown)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".old") && entry.symlink_status(unknown).type() == fs::file_type::regular)
            kept.push_back(entry);
    }
    // The most recent first, and of equals the first by name, so that each start takes the same.
    std::ranges::sort(kept, [](const fs::directory_entry& one, const fs::directory_entry& other) {
        std::error_code unknown;
        const auto oneTime = one.last_write_time(unknown);
        const auto otherTime = other.last_write_time(unknown);
        return oneTime != otherTime ? oneTime > otherTime : one.path() < other.path();
    });
    bool isEach = true;
    for (int index = 0; index < SlotCount; ++index) {
        const fs::path file = SlotFile(index);
        if (!infos[index] || Files::Exists(file))
            continue;
        const auto copy = std::ranges::find_if(kept, [&](const fs::directory_entry& entry) {
            return Files::OwnedFileName(entry.path().filename().string()) == file.filename().string();
        });
        if (copy == kept.end())
            continue;
        isEach &= Engine::Guard("putting a kept run back", [&] {
            Files::Rename(copy->path(), file);
            Log::Warning("[SaveManager][Initialized] 存档{}的文件缺失，已从 {} 找回", index, copy->path().string());
        });
    }
    return isEach;
}

SaveManager::RestoreSteps::RestoreSteps(std::function<void()> step)
{
    StepWatch() = std::move(step);
}

SaveManager::RestoreSteps::~RestoreSteps()
{
    StepWatch() = nullptr;
}
