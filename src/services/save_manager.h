#pragma once

#include "engine/core/task.h"
#include "foundation/singleton_scene.h"

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Keeps the four save slots and the profile file, and packs them for the cloud. A slot's text lies in a file of its
/// own, and the list of titles in the preferences. A write that fails throws `IoError`.
class SaveManager final : public Velmor::Tools::SingletonScene<SaveManager> {
public:
    static constexpr int SlotCount = 4;
    static constexpr const char* KeySave = "SaveManager_Save";
    static constexpr const char* KeyAppSave = "SaveManager_AppSave";
    /// A longer file is damaged. Read, a file costs some fifty times its length and a second for each megabyte, and
    /// four slots are read at start when the list is lost. A real run is some ten kilobytes, a long endless one some
    /// thirty, and even a run of thousands of waves with every tile built stays below a hundred. A full profile stays
    /// below twenty.
    static constexpr std::size_t SlotFileLimit = std::size_t{256} << 10;
    static constexpr std::size_t ProfileFileLimit = std::size_t{256} << 10;

    struct SaveInfo {
        std::string Title;

        DESCRIBE_FIELDS(Title)
    };
    using SaveInfos = std::vector<std::optional<SaveInfo>>;

    /// One entry for each slot that the player is offered; none for an empty one, or a hidden one.
    SaveInfos Saves = SaveInfos(SlotCount);
    /// The slots whose runs the stored list left out, and that the start listed again, for the player to be told.
    std::vector<int> FoundRuns;
    /// The slots that the stored list named while their files were gone, and that the start took off it.
    std::vector<int> MissingRuns;
    /// What the player is told where the list that the start mended could not be written; empty where it was.
    std::string ListFailure;

    /// Finishes or undoes a restore that was cut short, and puts back a listed slot's file that only a kept copy
    /// holds. Takes the stored list, lists again a slot that it leaves empty while its file holds a run that can be
    /// continued, and takes off it a slot whose file is gone; when the list is missing or damaged, lists the slot files
    /// that hold such a run.
    void Initialized();
    /// The stored list, always of `SlotCount` entries: empty ones when it is missing or damaged.
    static SaveInfos GetOrInitSaveInfos();

    /// A file of that slot that the stored list does not name is set aside first.
    void SaveDataFile(int index, std::string_view data, std::string title);
    /// Empty for an empty slot, a hidden one, and one whose file is missing.
    std::string ReadDataFile(int index) const;
    void RemoveDataFile(int index);
    /// Empties the slots that hold this run, and those whose record has no id. One that cannot be read is left alone.
    void RemoveDataFileByKey(std::string_view id);
    /// The slots that `RemoveDataFileByKey` would empty now, each with the text that it holds.
    std::map<int, std::string> FindDataFilesByKey(std::string_view id) const;
    /// Empties those of the slots found that still hold the text they held then: a save made since is kept.
    void RemoveDataFilesIfUnchanged(const std::map<int, std::string>& found);

    /// Takes the slots that hold one of these runs, and where `isWithoutIdToo` those whose record has no id, off the
    /// list that the player is offered, at once. Their files stay, and so does the list on disk, until
    /// `RemoveHiddenRuns`: until the rewards of a settled run are on disk, the run is what a kill would leave the
    /// player.
    void HideRuns(const std::vector<std::string>& ids, bool isWithoutIdToo = false);
    /// Empties the hidden slots that still hold what they held then; a slot saved into since is no longer hidden.
    void RemoveHiddenRuns();
    /// The ids of the runs in the slots that the list on disk names, hidden ones too; none when one of them cannot be
    /// read.
    std::optional<std::vector<std::string>> ListedRunIds() const;

    void AppSaveDataFile(std::string_view data);
    /// Empty when there is no profile file. One that cannot be read is set aside before the next write.
    std::string ReadAppSaveFile();
    /// Whether something lies at the profile file's name, even when it holds nothing.
    bool HasAppSaveFile() const;
    void ClearAppSaveFile();
    /// Moves a damaged profile file out of the way, so that the next save does not overwrite it; answers where to.
    std::filesystem::path SetAppSaveFileAside();
    /// Sets a profile file that could not be read aside now, as the next write would, and answers where it lies;
    /// empty when it was read.
    std::filesystem::path SetUnreadableAppSaveFileAside();

    static std::filesystem::path SlotFile(int index);
    static std::filesystem::path ProfileFile();
    /// Lies there only while a restore is under way, or where one was cut short.
    static std::filesystem::path RestoreJournalFile();

    /// The slot as the save screens name it to the player.
    static std::string SlotName(int index);
    /// What the player is told of a save that failed: `failure`, and its cause where one is known: the file that stood
    /// in its way, another copy of the game that uses the folder, the folder moved or replaced, or why the system
    /// refused which file (a full disk, a disk that is read only, no permission, or else the system's own words).
    static std::string FailureText(const std::exception& error, std::string_view failure = "保存失败");
    /// Whether every save to come fails as this one did, as where the data folder was moved: a toast, which passes,
    /// is not enough to tell it.
    static bool IsLastingFailure(const std::exception& error);

    /// Puts the profile and all slots into the cloud as one package, or restores them from it. The files are read, and
    /// written, on the main thread; only the transfer is not. Transfers take turns in the order asked, each beginning
    /// once the one before has ended, so that an upload takes the files that a restore before it put in place.
    Task<bool> UploadCloudStorage(std::string filePath);
    /// All or nothing. A package is refused, and nothing changed, unless the start and continuing a run would take
    /// each of its members as they stand; `refusal`, where given, then receives what was wrong in the player's words.
    /// It is the caller's, who awaits the restore. A write that fails puts back every file that it replaced, and
    /// throws.
    Task<bool> ReaderCloudStorage(std::string filePath, std::string* refusal = nullptr);
    /// Uploads at most once an hour. A failure is only logged.
    Task<> TryAutoSaveCloudStorage();

    /// For tests: while it lives, `step` is called before each change that a restore makes in the data folder, where a
    /// kill would leave the folder as it then lies.
    class RestoreSteps {
    public:
        explicit RestoreSteps(std::function<void()> step);
        ~RestoreSteps();
        RestoreSteps(const RestoreSteps&) = delete;
        RestoreSteps& operator=(const RestoreSteps&) = delete;
    };

private:
    /// None when the preferences hold no list; a damaged one is taken out of them.
    static std::optional<SaveInfos> ReadSaveInfos();
    static SaveInfos ParseSaveInfos(std::string_view text);
    static SaveInfos RebuildSaveInfos();
    /// Answers the slots found.
    static std::vector<int> ListRunsOnDisk(SaveInfos& infos);
    /// Answers the slots taken off.
    static std::vector<int> UnlistMissingRuns(SaveInfos& infos);
    /// Writes the list that the start mended, or keeps what the player is told of the failure.
    void WriteMendedList(const SaveInfos& infos);
    /// Answers whether no restore is left for a later start to settle.
    static bool SettleRestore();
    /// Answers whether each was put back, or had none.
    static bool PutBackKeptRuns(const SaveInfos& infos);
    /// Writes the list with the hidden slots in it as well.
    void WriteSaveInfos(const SaveInfos& saves);
    /// The list as the disk holds it: `saves`, and the hidden slots that it leaves empty.
    SaveInfos ListedOnDisk(SaveInfos saves) const;
    std::string ReadListedFile(int index) const;
    void KeepUnlistedFile(int index) const;
    /// The restore's work once the package is in, or has failed to come.
    bool TakeCloudPackage(const std::optional<std::string>& bytes, std::string* refusal);
    void WriteRestored(const std::string& profile, const SaveInfos& infos, const std::vector<std::string>& texts);
    void KeepUnreadableAppSaveFile();
    Task<> AutoSaveCloudStorage();
    class CloudTurn;

    double _lastAutoSaveRealtime = 0;
    bool _isAppSaveUnread = false;
    /// Where the profile file that could not be read lies, or empty.
    std::filesystem::path _unreadableAppSave;
    /// The slots that the list in the preferences names.
    std::array<bool, SlotCount> _isListed{};

    /// A slot taken off the list that the player is offered, while its file and the list on disk keep it.
    struct HiddenRun {
        SaveInfo Info;
        std::string Text;
    };
    std::array<std::optional<HiddenRun>, SlotCount> _hidden;

    /// The cloud transfers asked for and not yet over, the one under way first.
    std::deque<int> _cloudTurns;
    int _nextCloudTurn = 0;
};
