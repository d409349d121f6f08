#include "engine/storage/files.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

struct DataFolderSetting {
    fs::path Folder;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& file,
                       std::error_code error = {errno, std::generic_category()})
{
    using enum SystemError::Act;
    const SystemError::Act doing = verb == "read" ? Reading : verb == "remove" ? Removing : Writing;
    throw SystemError(fmt::format("cannot {} {}: {}", verb, file.string(), error.message()), file, doing,
                      error.value());
}

class Descriptor {
public:
    Descriptor(const fs::path& file, int flags)
    {
        do
            _number = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
        while (_number < 0 && errno == EINTR);
    }
    ~Descriptor()
    {
        if (IsOpen())
            ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number = -1;
};

/// Names beside a file tried before the folder counts as too cluttered to write in.
constexpr int NamesTried = 100;

/// What `CanWriteIn` writes, and removes at once.
constexpr std::string_view WriteTrial = "can-write";
constexpr std::size_t RandomLength = 6;
constexpr std::string_view RandomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Not the game's generator: a run repeats from its seed, and these names must not.
struct NameDraws {
    std::mutex Lock;
    std::mt19937_64 Generator{std::random_device()()};
    std::string Owner = ExecutableName();
    /// Where each write starts its draws again, for a test.
    std::optional<std::uint64_t> RepeatedSeed;

    static std::string ExecutableName()
    {
        std::error_code unknown;
        const fs::path executable = fs::read_symlink("/proc/self/exe", unknown);
        return unknown ? std::string("application") : executable.filename().string();
    }
};

std::string RandomPart(std::mt19937_64& generator)
{
    std::string part(RandomLength, ' ');
    for (char& letter : part)
        letter = RandomLetters[generator() % RandomLetters.size()];
    return part;
}

/// The whole process's, not a runtime's: a lock and the names of its files outlive a restart of the engine.
NameDraws& Draws()
{
    static NameDraws draws;
    return draws;
}

std::string OwnPrefix(std::string_view file)
{
    const std::lock_guard held(Draws().Lock);
    return fmt::format(".{}-{}.", Draws().Owner, file);
}

/// Called before a write or a kept copy draws its names.
void StartDrawing()
{
    const std::lock_guard held(Draws().Lock);
    if (Draws().RepeatedSeed)
        Draws().Generator.seed(*Draws().RepeatedSeed);
}

/// What lies where the folder or one above it should be, if anything does.
fs::path NotAFolderAbove(const fs::path& folder)
{
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        std::error_code unknown;
        const fs::file_status status = fs::status(above, unknown);
        if (fs::exists(status))
            return fs::is_directory(status) ? fs::path() : above;
        if (above == above.parent_path())
            break;
    }
    return {};
}

/// What a test asked of the syncs of folders.
struct SyncWatch {
    std::mutex Lock;
    bool IsWatched = false;
    bool IsFailing = false;
    fs::path Failing;
    std::vector<fs::path> Placed;
};

SyncWatch& Syncs()
{
    static SyncWatch watch;
    return watch;
}

/// A rename lives in the folder's page cache until the folder itself reaches the disk: until then a power cut can take
/// the new name away, and leave the old file there, or none.
void SyncFolderOf(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int failure = 0;
    {
        const std::lock_guard held(Syncs().Lock);
        if (Syncs().IsWatched) {
            Syncs().Placed.push_back(file);
            failure = Syncs().IsFailing || file == Syncs().Failing ? EIO : 0;
        }
    }
    if (failure == 0) {
        const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
        if (!descriptor.IsOpen() || ::fsync(descriptor.Number()) != 0)
            failure = errno;
    }
    // A file system that keeps no such promise for a folder never will: the rename is all that can be done there.
    if (failure == 0 || failure == EINVAL || failure == EOPNOTSUPP || failure == ENOTSUP)
        return;
    throw NotDurableError(fmt::format("cannot put {} on disk: the folder {} cannot be synced: {}", file.string(),
                                      folder.string(), std::strerror(failure)),
                          file, SystemError::Act::Writing, failure);
}

/// The rename alone, which leaves the folder unsynced.
void PutInPlace(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return;
    // A folder cannot be replaced by a file.
    if (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST)
        throw InTheWayError(fmt::format("cannot replace {}: {}", to.string(), std::strerror(errno)), to);
    Fail("replace", to);
}

/// Puts the bytes on disk in a file beside that one which nothing else has had, and answers its name. O_EXCL refuses
/// whatever lies at a name, a link even if it leads nowhere, so that no pipe is waited for and no other file written.
fs::path WriteBeside(const fs::path& file, std::string_view bytes)
{
    fs::path temporary;
    StartDrawing();
    for (int tried = 0; tried < NamesTried; ++tried) {
        temporary = file.parent_path() / OwnName(file, "new");
        const Descriptor out(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (!out.IsOpen() && errno == EEXIST)
            continue;
        if (!out.IsOpen()) {
            const std::error_code error(errno, std::generic_category());
            if (fs::path blocker = NotAFolderAbove(file.parent_path());
                error == std::errc::not_a_directory && !blocker.empty())
                throw InTheWayError(fmt::format("cannot write {}: {} is not a folder", file.string(), blocker.string()),
                                    std::move(blocker));
            Fail("write", file, error);
        }
        try {
            while (!bytes.empty()) {
                const ssize_t written = ::write(out.Number(), bytes.data(), bytes.size());
                if (written >= 0)
                    bytes.remove_prefix(static_cast<std::size_t>(written));
                else if (errno != EINTR)
                    Fail("write", file);
            }
            if (::fsync(out.Number()) != 0)
                Fail("write", file);
        } catch (const IoError&) {
            ::unlink(temporary.c_str());
            throw;
        }
        return temporary;
    }
    throw InTheWayError(fmt::format("cannot write {}: {} names beside it are taken", file.string(), NamesTried),
                        temporary);
}

fs::path UserFolder(const char* variable, std::string_view belowHome, std::string_view application)
{
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return fs::path(folder) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / application;
}

/// With `isWhole`, a file longer than the limit throws a `DataError`; without, it is cut at the limit.
std::string ReadUpTo(const fs::path& file, std::size_t limit, bool isWhole)
{
    // Without O_NONBLOCK a pipe would hold the game until something writes into it.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK);
    if (!in.IsOpen())
        Fail("read", file);
    struct stat status {};
    if (::fstat(in.Number(), &status) != 0)
        Fail("read", file);
    if (!S_ISREG(status.st_mode))
        throw InTheWayError(fmt::format("cannot read {}: it is not a regular file", file.string()), file);
    const auto tooLong = [&] { return DataError(fmt::format("{} is longer than {} bytes", file.string(), limit)); };
    if (isWhole && static_cast<std::uintmax_t>(status.st_size) > limit)
        throw tooLong();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(status.st_size, limit)));
    char buffer[65536];
    // A whole read goes on past the limit, to find a file that grows while it is read.
    const auto wanted = [&] { return isWhole ? sizeof(buffer) : std::min(sizeof(buffer), limit - bytes.size()); };
    while (wanted() > 0) {
        const ssize_t count = ::read(in.Number(), buffer, wanted());
        if (count == 0)
            break;
        if (count > 0) {
            if (static_cast<std::size_t>(count) > limit - bytes.size())
                throw tooLong();
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    return bytes;
}

/// Before anything in the file's folder changes: another copy may have taken the folder's lock file since.
void ConfirmLockOf(const fs::path& file)
{
    FolderLock::Confirm(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

} // namespace

std::string Read(const fs::path& file, std::size_t limit)
{
    return ReadUpTo(file, limit, true);
}

std::string ReadFront(const fs::path& file, std::size_t count)
{
    return ReadUpTo(file, count, false);
}

void Write(const fs::path& file, std::string_view bytes)
{
    ConfirmLockOf(file);
    std::error_code error;
    if (file.has_parent_path() && !fs::create_directories(file.parent_path(), error) && error) {
        if (fs::path blocker = NotAFolderAbove(file.parent_path()); !blocker.empty())
            throw InTheWayError(fmt::format("cannot write {}: {} is not a folder", file.string(), blocker.string()),
                                std::move(blocker));
        Fail("write", file, error);
    }

    const fs::path temporary = WriteBeside(file, bytes);
    try {
        PutInPlace(temporary, file);
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Where this fails the new file is in place and is read as long as the game runs, but may be gone after a power
    // cut: the caller tells a failure, never a success.
    SyncFolderOf(file);
}

bool Exists(const fs::path& file)
{
    std::error_code error;
    const bool isThere = fs::exists(file, error);
    return isThere || (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory);
}

void Remove(const fs::path& file)
{
    ConfirmLockOf(file);
    std::error_code error;
    if (fs::remove(file, error) || !error)
        return;
    // A read-only disk refuses to remove even a name that is not there.
    std::error_code looked;
    if (fs::symlink_status(file, looked).type() != fs::file_type::not_found)
        Fail("remove", file, error);
}

void RemoveDurably(const fs::path& file)
{
    Remove(file);
    SyncFolderOf(file);
}

fs::path TryKeep(const fs::path& file)
{
    ConfirmLockOf(file);
    // link() makes a new name or none: it never follows or replaces what lies there.
    StartDrawing();
    for (int tried = 0; tried < NamesTried; ++tried) {
        fs::path name = file.parent_path() / OwnName(file, "old");
        if (::link(file.c_str(), name.c_str()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

void Rename(const fs::path& from, const fs::path& to)
{
    ConfirmLockOf(from);
    ConfirmLockOf(to);
    PutInPlace(from, to);
    SyncFolderOf(to);
}

fs::path SetAside(const fs::path& file, std::string_view mark)
{
    return SetAside(file, mark, file);
}

fs::path SetAside(const fs::path& file, std::string_view mark, const fs::path& copy)
{
    ConfirmLockOf(file);
    fs::path aside = fs::path(file) += fmt::format(".{}", mark);
    const auto isTaken = [](const fs::path& name) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(name, ignored));
    };
    for (int number = 2; isTaken(aside); ++number)
        aside = fs::path(file) += fmt::format(".{}{}", mark, number);
    PutInPlace(copy, aside);
    // The caller has to know where the copy lies, whether or not that is on disk yet.
    try {
        SyncFolderOf(aside);
    } catch (const NotDurableError& error) {
        Log::Warning("{}", error.what());
    }
    return aside;
}

void TryWriteIn(const fs::path& folder)
{
    FolderLock::Confirm(folder);
    std::error_code made;
    fs::create_directories(folder, made);
    if (fs::path blocker = NotAFolderAbove(folder); !blocker.empty())
        throw InTheWayError(fmt::format("cannot write in {}: {} is not a folder", folder.string(), blocker.string()),
                            std::move(blocker));
    if (made)
        Fail("write", folder, made);
    // The trial replaces nothing, so that whatever lies at its name cannot make the folder look unwritable. What the
    // system refused is told of the folder: the trial's name is nobody's.
    try {
        Remove(WriteBeside(folder / WriteTrial, ""));
    } catch (const SystemError& error) {
        throw SystemError(error.what(), folder, error.Doing, error.Code);
    }
}

bool CanWriteIn(const fs::path& folder)
{
    try {
        TryWriteIn(folder);
        return true;
    } catch (const IoError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

void RemoveLeftovers(const fs::path& folder, const std::vector<std::string>& names)
{
    if (!FolderLock::IsHeld(folder)) {
        Log::Warning("Leftovers in {} stay: the folder is not locked", folder.string());
        return;
    }
    std::vector<std::string> files = names;
    files.emplace_back(WriteTrial);
    const auto isOwnFile = [&](std::string_view name) { return std::ranges::find(files, name) != files.end(); };
    const auto isOwn = [&](std::string_view name) {
        const std::string file = OwnedFileName(name);
        return !file.empty() && (isOwnFile(file) || isOwnFile(OwnedFileName(file)));
    };
    std::error_code unknown;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unknown)) {
        const fs::path& leftover = entry.path();
        if (isOwn(leftover.filename().string()) && entry.symlink_status(unknown).type() == fs::file_type::regular &&
            fs::remove(leftover, unknown))
            Log::Info("Removed {}, left by a write that was cut short", leftover.string());
    }
}

void SetOwner(std::string name)
{
    const std::lock_guard held(Draws().Lock);
    Draws().Owner = std::move(name);
}

std::string OwnName(const fs::path& file, std::string_view mark)
{
    const std::string prefix = OwnPrefix(file.filename().string());
    const std::lock_guard held(Draws().Lock);
    return fmt::format("{}{}.{}", prefix, RandomPart(Draws().Generator), mark);
}

fs::path FileOfOwnName(const fs::path& name)
{
    std::string prefix;
    {
        const std::lock_guard held(Draws().Lock);
        prefix = fmt::format(".{}-", Draws().Owner);
    }
    std::string file = name.filename().string();
    // ".<owner>-<file>.<random part>.<mark>", with a name of at least one letter.
    for (;;) {
        const std::size_t mark = file.rfind('.');
        if (!file.starts_with(prefix) || mark == std::string::npos || mark < prefix.size() + RandomLength + 2)
            break;
        const std::size_t random = mark - RandomLength;
        if (file[random - 1] != '.' ||
            file.substr(random, RandomLength).find_first_not_of(RandomLetters) != std::string::npos)
            break;
        file = file.substr(prefix.size(), random - 1 - prefix.size());
    }
    return name.parent_path() / file;
}

std::string OwnedFileName(std::string_view name)
{
    // The prefix of a file without a name: the owner's lead and the dot that would follow the name.
    const std::string lead = OwnPrefix("");
    const std::size_t start = lead.size() - 1;
    const std::size_t tail = RandomLength + 5;
    if (name.size() <= start + tail || !name.starts_with(std::string_view(lead).substr(0, start)))
        return {};
    const std::string_view ending = name.substr(name.size() - tail);
    const std::string_view mark = ending.substr(RandomLength + 1);
    if (ending[0] != '.' || ending.substr(1, RandomLength).find_first_not_of(RandomLetters) != std::string_view::npos ||
        (mark != ".new" && mark != ".old"))
        return {};
    return std::string(name.substr(start, name.size() - start - tail));
}

RepeatedNames::RepeatedNames(std::uint64_t seed) : _seed(seed)
{
    const std::lock_guard held(Draws().Lock);
    Draws().RepeatedSeed = seed;
}

RepeatedNames::~RepeatedNames()
{
    const std::lock_guard held(Draws().Lock);
    Draws().RepeatedSeed.reset();
    Draws().Generator.seed(std::random_device()());
}

std::vector<std::string> RepeatedNames::FirstParts(int count) const
{
    std::mt19937_64 generator(_seed);
    std::vector<std::string> parts;
    for (int index = 0; index < count; ++index)
        parts.push_back(RandomPart(generator));
    return parts;
}

FolderSyncs::FolderSyncs(bool isFailing)
{
    const std::lock_guard held(Syncs().Lock);
    Syncs().IsWatched = true;
    Syncs().IsFailing = isFailing;
    Syncs().Placed.clear();
}

FolderSyncs::FolderSyncs(fs::path failing) : FolderSyncs(false)
{
    const std::lock_guard held(Syncs().Lock);
    Syncs().Failing = std::move(failing);
}

FolderSyncs::~FolderSyncs()
{
    const std::lock_guard held(Syncs().Lock);
    Syncs().IsWatched = false;
    Syncs().IsFailing = false;
    Syncs().Failing.clear();
    Syncs().Placed.clear();
}

std::vector<fs::path> FolderSyncs::Placed() const
{
    const std::lock_guard held(Syncs().Lock);
    return Syncs().Placed;
}

namespace {

struct HeldLocks {
    std::mutex Lock;
    std::vector<FolderLock*> Locks;
};

HeldLocks& Held()
{
    static HeldLocks held;
    return held;
}

using State = FolderLock::State;

/// Answers 0 where the lock is taken, or why not.
int LockAlone(int descriptor)
{
    int taken = 0;
    do
        taken = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    return taken == 0 ? 0 : errno;
}

State StateOfRefused(int error)
{
    return error == EWOULDBLOCK ? State::HeldByAnother : State::Unavailable;
}

/// Opens and locks the folder itself. The descriptor stays open where the folder could be opened, locked or not.
State LockFolder(const fs::path& folder, int& descriptor)
{
    do
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return State::Unavailable;
    // A network file system turns this lock into one on a byte range, which a folder cannot take: it refuses.
    if (const int refused = LockAlone(descriptor))
        return StateOfRefused(refused);
    return State::Held;
}

/// Opens, or makes, and locks the lock's file of that name in the folder open as `folder` (or, with `AT_FDCWD`, at
/// that path). The descriptor stays open only while the lock is held, and then the status tells which file it is.
State LockFile(int folder, const fs::path& file, int& descriptor, struct stat& status)
{
    // A network file system locks a file only while it is open for writing. Elsewhere reading is enough, so a lock file
    // that lost its write permission, or lies on a disk that is read only, still serves. A pipe at its name is not
    // waited for, and a link is not followed.
    for (const int access : {O_RDWR, O_RDONLY}) {
        do
            descriptor = ::openat(folder, file.c_str(), access | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        while (descriptor < 0 && errno == EINTR);
        if (descriptor >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM))
            break;
    }
    if (descriptor < 0)
        return ::fstatat(folder, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? State::InTheWay
                                                                                  : State::Unavailable;
    State state = State::Held;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        state = State::InTheWay;
    else if (const int refused = LockAlone(descriptor))
        state = StateOfRefused(refused);
    if (state != State::Held) {
        ::close(descriptor);
        descriptor = -1;
    }
    return state;
}

fs::path SpellingOf(const fs::path& folder)
{
    std::error_code unknown;
    fs::path spelling = fs::absolute(folder, unknown).lexically_normal();
    return spelling.has_filename() ? spelling : spelling.parent_path();
}

bool IsSame(const struct stat& status, std::uint64_t device, std::uint64_t inode)
{
    return status.st_dev == device && status.st_ino == inode;
}

/// Whether the spelling names the folder or something below it.
bool IsWithin(const fs::path& spelling, const fs::path& folder)
{
    return std::mismatch(spelling.begin(), spelling.end(), folder.begin(), folder.end()).second == folder.end();
}

} // namespace

FolderLock::FolderLock(fs::path folder) : _folder(std::move(folder)), _spelling(SpellingOf(_folder))
{
    std::error_code ignored;
    _absolute = fs::absolute(_folder, ignored);
    fs::create_directories(_folder, ignored);
    {
        const std::lock_guard held(Draws().Lock);
        _name = fmt::format(".{}.lock", Draws().Owner);
    }
    // The folder first: a copy that it keeps out makes nothing in the folder, not even the lock's file where that was
    // taken away.
    const State folderState = LockFolder(_folder, _folderDescriptor);
    if (folderState == State::HeldByAnother) {
        _state = State::HeldByAnother;
        Release();
        return;
    }
    _isFolderLocked = folderState == State::Held;
    struct stat status {};
    if (_folderDescriptor >= 0 ? ::fstat(_folderDescriptor, &status) == 0 : ::stat(_folder.c_str(), &status) == 0) {
        _isFolderKnown = true;
        _folderDevice = status.st_dev;
        _folderInode = status.st_ino;
    }
    // Inside the folder just locked, wherever its path leads by now.
    const bool isOpen = _folderDescriptor >= 0;
    const fs::path file = _folder / _name;
    _state = LockFile(isOpen ? _folderDescriptor : AT_FDCWD, isOpen ? fs::path(_name) : file, _descriptor, status);
    if (_state == State::InTheWay)
        _blocker = file;
    // Where the file cannot be made, on a disk that is read only, the folder's lock alone keeps other copies out.
    if (_state == State::Unavailable && _isFolderLocked)
        _state = State::Held;
    if (_state != State::Held) {
        Release();
        return;
    }
    if (_descriptor >= 0) {
        _device = status.st_dev;
        _inode = status.st_ino;
    }
    const std::lock_guard held(Held().Lock);
    Held().Locks.push_back(this);
}

FolderLock::~FolderLock()
{
    {
        const std::lock_guard held(Held().Lock);
        std::erase(Held().Locks, this);
    }
    Release();
}

void FolderLock::Release()
{
    for (int* descriptor : {&_descriptor, &_folderDescriptor}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
    _isFolderLocked = false;
}

bool FolderLock::IsHeld(const fs::path& folder)
{
    try {
        Confirm(folder);
    } catch (const FolderInUseError&) {
        return false;
    } catch (const FolderMovedError&) {
        return false;
    }
    const std::lock_guard held(Held().Lock);
    return std::ranges::any_of(Held().Locks, [&](const FolderLock* lock) { return lock->IsOf(folder); });
}

void FolderLock::Confirm(const fs::path& folder)
{
    std::vector<fs::path> taken;
    {
        const std::lock_guard held(Held().Lock);
        for (FolderLock* lock : Held().Locks) {
            lock->ConfirmInPlace(folder);
            if (lock->IsFor(folder) && lock->TakeFileAgain())
                taken.push_back(lock->_folder / lock->_name);
        }
    }
    for (const fs::path& file : taken)
        Log::Warning("Locked {} again: the file there was not the one locked", file.string());
}

// A folder made where the locked one was may hold another copy's saves, which this one's would overwrite with a state
// that it never read; a folder spelt in another way that leads to the locked one is the locked one.
void FolderLock::ConfirmInPlace(const fs::path& folder) const
{
    if (!_isFolderKnown || !IsWithin(SpellingOf(folder), _spelling))
        return;
    struct stat status {};
    if (::stat(_absolute.c_str(), &status) == 0 && IsSame(status, _folderDevice, _folderInode))
        return;
    throw FolderMovedError(
        fmt::format("cannot write in {}: the folder locked there at the start was moved or replaced", _folder.string()),
        _folder);
}

bool FolderLock::IsFor(const fs::path& folder) const
{
    struct stat status {};
    return _isFolderKnown && ::stat(folder.c_str(), &status) == 0 && IsSame(status, _folderDevice, _folderInode);
}

// By the folder and its file and not by the folder's name, which can be spelt in many ways.
bool FolderLock::IsOf(const fs::path& folder) const
{
    if (!IsFor(folder))
        return false;
    struct stat status {};
    const bool isOpen = _folderDescriptor >= 0;
    const fs::path file = isOpen ? fs::path(_name) : _folder / _name;
    return _isFolderLocked ||
           (_descriptor >= 0 &&
            ::fstatat(isOpen ? _folderDescriptor : AT_FDCWD, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsSame(status, _device, _inode));
}

// A second copy that finds no lock on the file at that name takes it, and on a network disk nothing else keeps it out.
// The file is looked for in the folder locked, never in whatever lies at its path by now.
bool FolderLock::TakeFileAgain()
{
    const bool isOpen = _folderDescriptor >= 0;
    const int in = isOpen ? _folderDescriptor : AT_FDCWD;
    const fs::path file = isOpen ? fs::path(_name) : _folder / _name;
    struct stat status {};
    if (_descriptor >= 0 && ::fstatat(in, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        IsSame(status, _device, _inode))
        return false;
    int descriptor = -1;
    const State state = LockFile(in, file, descriptor, status);
    if (state == State::HeldByAnother)
        throw FolderInUseError(fmt::format("cannot write in {}: another copy holds the lock on {}", _folder.string(),
                                           (_folder / _name).string()),
                               _folder);
    if (state != State::Held)
        return false;
    if (_descriptor >= 0)
        ::close(_descriptor);
    _descriptor = descriptor;
    _device = status.st_dev;
    _inode = status.st_ino;
    return true;
}

const fs::path& DataFolder()
{
    return Shared<DataFolderSetting>().Folder;
}

void SetDataFolder(fs::path folder)
{
    Shared<DataFolderSetting>().Folder = std::move(folder);
}

fs::path UserDataFolder(std::string_view application)
{
    return UserFolder("XDG_DATA_HOME", ".local/share", application);
}

fs::path UserConfigFolder(std::string_view application)
{
    return UserFolder("XDG_CONFIG_HOME", ".config", application);
}

fs::path ExecutableFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine::Files
