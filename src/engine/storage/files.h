#pragma once

#include "engine/core/errors.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Every failure throws an `IoError` that names the file and the reason; where the system refused, a
/// `SystemError` that also carries its error.
namespace Engine::Files {

/// Never waits for a writer: what is not a regular file, such as a pipe, a device or a folder, cannot be read, and
/// throws an `InTheWayError`. A file longer than the limit throws a `DataError`, and is not read beyond it.
std::string Read(const std::filesystem::path& file, std::size_t limit = SIZE_MAX);
/// The first `count` bytes of a file of any length, or all of a shorter one; refuses what `Read` refuses.
std::string ReadFront(const std::filesystem::path& file, std::size_t count);
/// Replaces the file in one step, making its folder if need be: whatever happens, it is either old or new, and whole.
/// The bytes go into a file made afresh beside it under a name of the owner's (`OwnName`, with "new"), so that whatever
/// already lies at such a name, a pipe, a link or a folder, is never opened, written through or removed. Something
/// lying where the file or its folder goes throws an `InTheWayError`; another copy that holds the folder's
/// `FolderLock`, a `FolderInUseError`; a locked folder that no longer lies at its path, a `FolderMovedError`. It
/// returns once the folder too is on disk, so that the new file outlives a power cut; where that fails it throws a
/// `NotDurableError`.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Also true for a name that cannot be followed, such as a loop of links: something lies there that may be a player's.
bool Exists(const std::filesystem::path& file);
/// A file that is not there is no error. Refuses as `Write` does where the folder is another copy's or was moved.
void Remove(const std::filesystem::path& file);
/// The same, and returns once the folder no longer names it, as `Write` does; where that fails it throws a
/// `NotDurableError`.
void RemoveDurably(const std::filesystem::path& file);
/// Gives the file a second name not taken before, of the owner's (`OwnName`, with "old"), which keeps its bytes when
/// the first is written over, and answers it; empty where that cannot be. Refuses as `Remove` does.
std::filesystem::path TryKeep(const std::filesystem::path& file);
/// Returns once the new name is on disk, as `Write` does, and refuses as it does.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
/// Renames a damaged file to a name that is not taken, so that nothing overwrites it, and answers that name. Refuses
/// as `Write` does where another copy holds the folder's `FolderLock` or the folder was moved. A folder that cannot be
/// synced then is only logged: the copy lies there, and the next write in the folder syncs it.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view mark = "damaged");
/// The same for `copy`, a second name of what the file held before it was replaced: it is set aside beside the file,
/// under the name that the file itself would have been set aside as.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view mark,
                               const std::filesystem::path& copy);

/// Makes the folder if need be, and tries a write in it. What keeps it from being written throws as `Write` does, told
/// of the folder: a locked folder that no longer lies at its path too.
void TryWriteIn(const std::filesystem::path& folder);
/// The same, answering whether the trial succeeded.
bool CanWriteIn(const std::filesystem::path& folder);
/// Removes what a write or a kept copy of the files of these names, or the trial of `CanWriteIn`, left in the folder
/// when the owner was killed: regular files under names that `Write` and `TryKeep` make beside them, and beside such a
/// name in turn, as a write of a file that waits under one leaves. Anything else there, whatever its name, is not the
/// owner's, and stays. Does nothing unless this process holds the folder's
/// `FolderLock`: another copy's writes under way look just like leftovers.
void RemoveLeftovers(const std::filesystem::path& folder, const std::vector<std::string>& names);

/// Names the application whose files these are, before its first write: the names of its temporaries and kept copies,
/// and of its lock, say whose they are. Without it, the executable's name.
void SetOwner(std::string name);
/// A name beside the file that no person picks and that says whose it is, as ".tarnholm-slot.save.a8Zq0c.new": hidden,
/// with the owner, the file's name, six random letters or digits and the mark.
std::string OwnName(const std::filesystem::path& file, std::string_view mark);
/// The file that a name made by `OwnName` stands beside, through any number of such names, so that the player is told
/// of the file they know; any other name stands for itself.
std::filesystem::path FileOfOwnName(const std::filesystem::path& name);
/// The name of the file beside which `OwnName` gave this name, with either mark, or empty where it gave none.
std::string OwnedFileName(std::string_view name);
/// For tests: while it lives, each write and each kept copy draws the random parts of its names afresh from this seed,
/// so that every one of them tries the same parts in the same order.
class RepeatedNames {
public:
    explicit RepeatedNames(std::uint64_t seed);
    ~RepeatedNames();
    RepeatedNames(const RepeatedNames&) = delete;
    RepeatedNames& operator=(const RepeatedNames&) = delete;

    /// The first random parts that each write tries.
    std::vector<std::string> FirstParts(int count) const;

private:
    std::uint64_t _seed;
};

/// For tests: while it lives, each file put in place by `Write`, `Rename` or `SetAside` is noted as its folder is
/// synced; with `isFailing`, that sync fails as it does on a disk that has stopped writing.
class FolderSyncs {
public:
    explicit FolderSyncs(bool isFailing = false);
    /// Only the sync that puts this file on disk fails.
    explicit FolderSyncs(std::filesystem::path failing);
    ~FolderSyncs();
    FolderSyncs(const FolderSyncs&) = delete;
    FolderSyncs& operator=(const FolderSyncs&) = delete;

    /// The files whose folder was synced, or failed to be, in order.
    std::vector<std::filesystem::path> Placed() const;
};

/// The system refused to read, write or remove a file, and said why: `Code` is its error, as `errno` gives it. `File`
/// is the file asked for, which for a write is the one to be replaced and not the temporary beside it.
struct SystemError : IoError {
    enum class Act : std::uint8_t { Reading, Writing, Removing };

    SystemError(const std::string& what, std::filesystem::path file, Act doing, int code)
        : IoError(what), File(std::move(file)), Doing(doing), Code(code)
    {
    }

    std::filesystem::path File;
    Act Doing;
    int Code;
};

/// The file was put in place, but its folder could not be synced: after a power cut the folder may name what lay there
/// before, or nothing. Whatever was to be written counts as not written.
struct NotDurableError : SystemError {
    using SystemError::SystemError;
};

/// Something that is not the owner's lies at a name that a write needs, such as a folder where a file goes, or a
/// file where a folder goes, or at the name of a file to be read, such as a pipe. It may be a person's, so it stays,
/// and the person is told which it is.
struct InTheWayError : IoError {
    InTheWayError(const std::string& what, std::filesystem::path file) : IoError(what), File(std::move(file)) {}

    std::filesystem::path File;
};

/// Another copy of the application holds the lock of the folder that a write goes into: nothing was written, so that
/// neither copy writes over what the other saved.
struct FolderInUseError : IoError {
    FolderInUseError(const std::string& what, std::filesystem::path folder) : IoError(what), Folder(std::move(folder))
    {
    }

    std::filesystem::path Folder;
};

/// The folder that this process locked no longer lies at the path that a write goes to: it was moved or removed, or a
/// link on the way now leads elsewhere, and what lies there now, a folder made afresh, a copy left by a sync client or
/// another copy's saves, is not the one whose state this process holds. Nothing was written, there or anywhere else.
struct FolderMovedError : IoError {
    FolderMovedError(const std::string& what, std::filesystem::path folder) : IoError(what), Folder(std::move(folder))
    {
    }

    /// As the lock was given it.
    std::filesystem::path Folder;
};

/// Keeps a second copy of the application off a data folder while this one uses it. It is a lock on the folder itself
/// and one on a file of the folder, ".<owner>.lock", that the system lets go of when the holder ends, however it ends,
/// so a copy that was killed never keeps the next one out. A copy starts only where it takes both, or the one of them
/// that its file system keeps. The folder's lock holds whatever a cleaning tool or a sync client does to the file; the
/// file's lock holds on a network disk, which keeps no lock on a folder. The file stays, empty; nobody reads it or
/// writes it, and when no copy holds its lock it means nothing. The lock is on the folder that lay at the path at the
/// start, known by its device and inode: a write whose path no longer leads to that folder is refused, and the lock's
/// file is only ever taken again inside that folder.
class FolderLock {
public:
    enum class State {
        Held,
        /// Another copy holds it.
        HeldByAnother,
        /// Something that is not a file lies at the lock's name, or a file that cannot be opened: `Blocker` tells it.
        InTheWay,
        /// The folder cannot be made, nothing can be made in it, or its file system keeps no locks. The game goes on
        /// without, and leaves the leftovers of earlier writes where they are.
        Unavailable,
    };

    /// Makes the folder if need be, and takes the lock.
    explicit FolderLock(std::filesystem::path folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return _state; }
    const std::filesystem::path& Blocker() const { return _blocker; }
    /// Whether the lock of the folder is held by a lock of this process, and lies where it did. Takes the lock's file
    /// again as `Confirm` does.
    static bool IsHeld(const std::filesystem::path& folder);
    /// Called before each write into a folder. Where the folder, or one that it lies in, is spelt as one that this
    /// process locked, but that one no longer lies there, it throws a `FolderMovedError`. Where this process holds the
    /// folder's lock and the lock's file is no longer the one that it locked (removed, renamed or replaced), it makes
    /// and locks that file again. Where another copy holds the file found there, it throws a `FolderInUseError`. Where
    /// something else lies at its name, the write goes on: no other copy can lock that either.
    static void Confirm(const std::filesystem::path& folder);

private:
    /// Whether a write into the folder is a write into this lock's folder, however the folder is spelt.
    bool IsFor(const std::filesystem::path& folder) const;
    bool IsOf(const std::filesystem::path& folder) const;
    /// Throws where the folder lies at or below this lock's path while that path leads to another folder, or none.
    void ConfirmInPlace(const std::filesystem::path& folder) const;
    /// Answers whether it took the file again.
    bool TakeFileAgain();
    void Release();

    std::filesystem::path _folder;
    /// The folder's name made absolute and normal, by which a write below it is known for one meant for this folder.
    std::filesystem::path _spelling;
    /// The folder's name made absolute only, which leads where the name given does: a ".." after a link leads up from
    /// where the link leads, and not from the link.
    std::filesystem::path _absolute;
    std::string _name;
    std::filesystem::path _blocker;
    int _descriptor = -1;
    /// The folder locked, open as long as the lock lives, so that its lock's file is found in it wherever it goes.
    int _folderDescriptor = -1;
    /// Where the folder's own lock could not be taken, as on a network disk, only the file's keeps other copies out.
    bool _isFolderLocked = false;
    State _state = State::Unavailable;
    /// Which file the lock is on.
    std::uint64_t _device = 0;
    std::uint64_t _inode = 0;
    /// Which folder was locked.
    bool _isFolderKnown = false;
    std::uint64_t _folderDevice = 0;
    std::uint64_t _folderInode = 0;
};

/// Where this application keeps the player's files.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The user's folders for an application of that name, by the XDG rules.
std::filesystem::path UserDataFolder(std::string_view application);
std::filesystem::path UserConfigFolder(std::string_view application);
std::filesystem::path ExecutableFolder();

} // namespace Engine::Files
