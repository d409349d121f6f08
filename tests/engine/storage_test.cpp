/*
 * Checks what file operations leave behind when they fail, are killed, or meet another copy's lock
 * or a folder that has moved. The tests work on real files in the fixture's data folder, whose
 * lock the fixture holds, and play the second copy with flock on descriptors opened separately.
 * Helper objects set up a condition in their constructor and undo it in their destructor, so the
 * scopes in a test mark where it holds. Preferences are tested alongside, since they live in a
 * JSON file in the same folder and fail with the same errors.
 */
#include "engine/assets/asset_store.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

using namespace Engine;

namespace {

using StorageTest = EngineFixture;

/// Lets no file grow beyond a few bytes while it lives, as a full disk would.
class FullDisk {
public:
    // The handler is set before the limit falls, since _handler is declared first and a default
    // SIGXFSZ would end the process. With SIG_IGN an overflowing write fails with an error
    // instead.
    explicit FullDisk(sighandler_t onOverflow) : _handler(std::signal(SIGXFSZ, onOverflow))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers just the soft limit, to 64 bytes: "old" still fits, 1000 bytes do not. The hard
        // limit stays, as an unprivileged process could not raise it again.
        const rlimit tight{64, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        // The limit goes up first, so no write can overflow once the former handler is back.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

/// Locks a file as another copy of the game would, while it lives.
class OtherCopy {
public:
    // flock belongs to the opening and not to the process, so this descriptor competes with the
    // engine's own as a second program's would. O_CREAT makes the file where the test has removed
    // it.
    explicit OtherCopy(const std::filesystem::path& file) : _descriptor(::open(file.c_str(), O_RDWR | O_CREAT, 0644))
    {
        EXPECT_EQ(::flock(_descriptor, LOCK_EX | LOCK_NB), 0) << file;
    }
    // Closing the one descriptor of this opening releases the lock; a copied object would close it
    // twice.
    ~OtherCopy() { ::close(_descriptor); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

private:
    int _descriptor;
};

/// Whether a copy that opens the file now is kept off it by a lock of this process.
bool IsLockedAgainstOthers(const std::filesystem::path& file)
{
    // O_NOFOLLOW makes a link at the name count as not locked, just like a missing file.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    // Flock errors other than EWOULDBLOCK do not count as a lock. Where the lock is got here
    // instead, the close below gives it back.
    const bool isLocked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return isLocked;
}

/// Whether a copy that opens the folder now can lock it: 0 where it can, or why not.
int FlockOf(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return errno;
    // The error is saved before close, which may overwrite errno.
    const int error = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

} // namespace

TEST_F(StorageTest, AFailedOrKilledWriteLeavesTheOldFileWhole)
{
    const auto file = DataFolder() / "slot.save";
    const std::string large(1000, 'x');
    Files::Write(file, "old");
    Preferences::SetText("key", "old");
    {
        const FullDisk full(SIG_IGN);
        EXPECT_THROW(Files::Write(file, large), IoError);
        EXPECT_THROW(Preferences::SetText("key", large), IoError);
    }
    // EXPECT_EXIT runs this in a child process, so the limit and the kill spare the test itself.
    // SIGKILL lets no handler or destructor run, so the parent then reads what the interrupted
    // write left.
    const auto dieWhileWriting = [&] {
        const FullDisk full([](int) { std::raise(SIGKILL); });
        Files::Write(file, large);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_THROW(Files::Write(file / "below", "x"), IoError);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Preferences::GetText("key"), "old");
}

// A rename reaches the disk only with its folder: until the folder is synced a power cut can undo a write that the
// player was told of.
TEST_F(StorageTest, AFileIsWrittenOnlyOnceItsFolderIsSynced)
{
    const auto file = DataFolder() / "slot.save";
    Files::Write(file, "old");
    {
        // Records the paths put in place while it lives, in the order of the calls; passing true,
        // as below, makes the syncs fail.
        const Files::FolderSyncs synced;
        Files::Write(file, "new");
        Preferences::SetText("key", "new");
        Files::Rename(file, DataFolder() / "moved.save");
        const auto aside = Files::SetAside(DataFolder() / "moved.save");
        EXPECT_THAT(synced.Placed(),
                    testing::ElementsAre(file, DataFolder() / "preferences.json", DataFolder() / "moved.save", aside));
    }
    Files::Write(file, "old");
    Preferences::SetText("key", "old");
    const Files::FolderSyncs failing(true);
    EXPECT_THROW(Files::Write(file, "new"), Files::NotDurableError);
    EXPECT_THROW(Preferences::SetText("key", "new"), Files::NotDurableError);
    // In place, though not on disk.
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_EQ(Preferences::GetText("key"), "old");
    // A change of the preferences that failed is taken back on disk too, as its caller may take back its own.
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json"), testing::HasSubstr(R"("key":"old")"));
    // SetAside does not throw when the sync fails: it still moves the file and answers the new
    // name.
    EXPECT_EQ(Files::Read(Files::SetAside(file)), "new");
    EXPECT_TRUE(WasLogged("cannot be synced"));
    // preferences.json stands twice: once for the change and once for putting the old value back.
    EXPECT_THAT(failing.Placed(), testing::ElementsAre(file, DataFolder() / "preferences.json",
                                                       DataFolder() / "preferences.json", file.string() + ".damaged"));
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".new")) << entry.path();
}

TEST_F(StorageTest, WhatLiesWhereAFileOrItsFolderGoesIsNamed)
{
    const auto file = DataFolder() / "slot.save";
    Files::Write(file, "old");
    Files::Write(DataFolder() / "folder/kept", "what a folder holds");
    // Pairs a path to write with the obstacle the error has to name: for slot.save/a/b that is
    // slot.save, not the missing a.
    for (const auto& [written, blocker] :
         {std::pair{file / "below", file}, {file / "a/b", file}, {DataFolder() / "folder", DataFolder() / "folder"}}) {
        try {
            Files::Write(written, "new");
            ADD_FAILURE() << written << " was written";
        } catch (const Files::InTheWayError& error) {
            EXPECT_EQ(error.File, blocker) << written;
        }
    }
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(Files::Read(DataFolder() / "folder/kept"), "what a folder holds");
}

TEST_F(StorageTest, OnlyTheOwnersTemporariesAndKeptCopiesAreClearedAndOnlyUnderItsLock)
{
    const auto folder = DataFolder() / "other";
    Files::Write(folder / "slot.save", "run");
    const auto kept = Files::TryKeep(folder / "slot.save");
    EXPECT_THAT(kept.filename().string(), testing::MatchesRegex(R"(\.tarnholm-slot\.save\.[A-Za-z0-9]{6}\.old)"));
    // The last is what a write into a file that waits under a temporary's name leaves.
    const std::vector<std::string> leftovers = {kept.filename().string(), ".tarnholm-slot.save.Q1w2E3.new",
                                                ".tarnholm-can-write.000000.new",
                                                ".tarnholm-.tarnholm-slot.save.Q1w2E3.new.Zx8Yw7.new"};
    // A person's names, or nearly the owner's.
    const std::vector<std::string> players = {
        "slot.save",
        "slot.save.old",
        "slot.save.new7",
        ".slot.save.Q1w2E3.new",
        ".tarnholm-slot.save.Q1w2E.new",
        ".tarnholm-slot.save.Q1w2E3.new2",
        ".tarnholm-slot.save.Q1-2E3.old",
        ".tarnholm-other.save.Q1w2E3.new",
        ".other-slot.save.Q1w2E3.new",
        ".tarnholm-.tarnholm-other.save.Q1w2E3.new.Zx8Yw7.new",
        ".tarnholm-.tarnholm-slot.save.Q1w2E3.new2.Zx8Yw7.new",
        ".tarnholm-.tarnholm-.tarnholm-slot.save.Q1w2E3.new.Zx8Yw7.new.Ab1Cd2.new",
        ".tarnholm-slot.save.Zx8Yw7.new.Q1w2E3",
        ".tarnholm.lock"};
    for (const std::string& name : leftovers)
        Files::Write(folder / name, "left");
    for (const std::string& name : players)
        if (!Files::Exists(folder / name))
            Files::Write(folder / name, "the player's");
    // Its name fits the pattern, yet a link must be left alone.
    std::filesystem::create_symlink("slot.save", folder / ".tarnholm-slot.save.Zz9Zz9.old");

    // Called without the lock this must remove nothing; the same call under the lock below does
    // the clearing.
    Files::RemoveLeftovers(folder, {"slot.save"});
    for (const std::string& name : leftovers)
        EXPECT_TRUE(Files::Exists(folder / name)) << name << " went while another copy may be writing it";

    const Files::FolderLock lock(folder);
    ASSERT_EQ(lock.GetState(), Files::FolderLock::State::Held);
    Files::RemoveLeftovers(folder, {"slot.save"});
    for (const std::string& name : leftovers)
        EXPECT_FALSE(Files::Exists(folder / name)) << name;
    for (const std::string& name : players)
        EXPECT_TRUE(Files::Exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / ".tarnholm-slot.save.Zz9Zz9.old"));
}

TEST_F(StorageTest, AFolderIsLockedOnceAndWhatLiesAtTheLocksNameIsNamed)
{
    using State = Files::FolderLock::State;
    // A second attempt is refused even within one process, and IsHeld recognises the folder under
    // another spelling.
    EXPECT_EQ(Files::FolderLock(DataFolder()).GetState(), State::HeldByAnother) << "the fixture holds it";
    EXPECT_TRUE(Files::FolderLock::IsHeld(DataFolder() / "."));

    const auto blocked = DataFolder() / "blocked";
    // A folder takes the place of the lock's file, so the lock cannot be had, and it has to report
    // what blocks it instead of removing it.
    std::filesystem::create_directories(blocked / ".tarnholm.lock");
    const Files::FolderLock lock(blocked);
    EXPECT_EQ(lock.GetState(), State::InTheWay);
    EXPECT_EQ(lock.Blocker(), blocked / ".tarnholm.lock");
    EXPECT_FALSE(Files::FolderLock::IsHeld(blocked));

    Files::Write(DataFolder() / "file", "not a folder");
    EXPECT_EQ(Files::FolderLock(DataFolder() / "file").GetState(), State::Unavailable);
}

// On a network file system an exclusive lock is one on a byte range, which only a file open for writing can take: a
// home folder there would otherwise hold no lock, and two copies would share it.
TEST_F(StorageTest, TheLockFileIsOpenForWritingWhereItCanBe)
{
    // Does not exist yet: taking the lock has to create it.
    const auto folder = DataFolder() / "mounted";
    const Files::FolderLock lock(folder);
    ASSERT_EQ(lock.GetState(), Files::FolderLock::State::Held);
    std::vector<int> modes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        // The error code overload turns an unreadable entry into an empty path, which matches
        // nothing, instead of an exception.
        if (std::filesystem::read_symlink(entry.path(), gone) != folder / ".tarnholm.lock")
            continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        std::string word;
        int flags = 0;
        // fdinfo prints the flags in octal: from 0100002 the mask O_ACCMODE leaves 2, which is
        // O_RDWR.
        while (info >> word)
            if (word == "flags:" && info >> std::oct >> flags)
                modes.push_back(flags & O_ACCMODE);
    }
    EXPECT_THAT(modes, testing::ElementsAre(O_RDWR));
}

// What a cleaning tool or a sync client may do to the lock's file while the game runs.
TEST_F(StorageTest, ASecondCopyStaysOutWhateverBecomesOfTheLocksFileAndTheNextWriteLocksItAgain)
{
    namespace fs = std::filesystem;
    using Change = std::function<void(const fs::path&)>;
    // The changes work on the path while the lock object lives on. The += acts on a temporary
    // copy, so file itself keeps its name.
    const std::vector<std::pair<std::string, Change>> changes = {
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"renamed", [](const fs::path& file) { fs::rename(file, fs::path(file) += ".bak"); }},
        {"replaced by a file",
         [](const fs::path& file) {
             // Renaming over the name puts another inode there, which the lock on the former file
             // does not cover.
             std::ofstream(fs::path(file) += ".synced") << "synced";
             fs::rename(fs::path(file) += ".synced", file);
         }},
        {"replaced by a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         }},
        {"replaced by a link",
         [](const fs::path& file) {
             std::ofstream(fs::path(file) += ".elsewhere") << "synced";
             fs::remove(file);
             fs::create_symlink(fs::path(file).filename() += ".elsewhere", file);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const fs::path folder = DataFolder() / change;
        const Files::FolderLock lock(folder);
        ASSERT_EQ(lock.GetState(), Files::FolderLock::State::Held);
        const fs::path file = folder / ".tarnholm.lock";
        make(file);
        // symlink_status looks at the link itself; after a removal or renaming it gives not_found,
        // which leads to the last branch below.
        const fs::file_type kind = fs::symlink_status(file).type();
        // Must be refused even where the name is free or leads to a fresh file, and without
        // mending the name on the way.
        EXPECT_EQ(Files::FolderLock(folder).GetState(), Files::FolderLock::State::HeldByAnother);
        EXPECT_EQ(fs::symlink_status(file).type(), kind) << "the copy kept out changed the folder";

        // This write is what puts a locked file back where the name is free, or locks the regular
        // file found there.
        Files::Write(folder / "slot.save", "run");
        EXPECT_EQ(Files::Read(folder / "slot.save"), "run");
        EXPECT_TRUE(Files::FolderLock::IsHeld(folder / "."));
        if (kind == fs::file_type::directory || kind == fs::file_type::symlink)
            EXPECT_EQ(fs::symlink_status(file).type(), kind) << "what lies there is not the game's to take away";
        else
            EXPECT_TRUE(IsLockedAgainstOthers(file)) << "a copy on a network disk would take the folder";
    }
}

TEST_F(StorageTest, WhileAnotherCopyLocksANewLockFileNothingIsWrittenAndAfterItTheNextWriteLocksIt)
{
    const auto slot = DataFolder() / "slot.save";
    const auto file = DataFolder() / ".tarnholm.lock";
    const auto leftover = DataFolder() / ".tarnholm-slot.save.Q1w2E3.new";
    Files::Write(slot, "old");
    Preferences::SetText("key", "old");
    const std::string preferences = Files::Read(DataFolder() / "preferences.json");
    // Frees the name, so that OtherCopy can make a new file there and lock that one, which the
    // fixture's lock does not cover.
    std::filesystem::remove(file);
    {
        const OtherCopy other(file);
        std::ofstream(leftover) << "the other copy's write under way";
        try {
            Files::Write(slot, "new");
            ADD_FAILURE() << "written beside another copy";
        } catch (const Files::FolderInUseError& error) {
            EXPECT_EQ(error.Folder, DataFolder());
        }
        // SetText must also leave the value in memory as it was, which GetText checks below.
        EXPECT_THROW(Preferences::SetText("key", "new"), Files::FolderInUseError);
        EXPECT_THROW(Files::SetAside(slot), Files::FolderInUseError);
        EXPECT_FALSE(Files::FolderLock::IsHeld(DataFolder()));
        // Does nothing here, as the folder no longer counts as held: the leftover could be the
        // other copy's write.
        Files::RemoveLeftovers(DataFolder(), {"slot.save"});
        EXPECT_TRUE(Files::Exists(leftover));
        EXPECT_EQ(Files::Read(slot), "old");
        EXPECT_EQ(Preferences::GetText("key"), "old");
        EXPECT_EQ(Files::Read(DataFolder() / "preferences.json"), preferences);
    }
    // With the other copy's descriptor closed the new file is free, and this write takes its lock.
    Files::Write(slot, "new");
    EXPECT_EQ(Files::Read(slot), "new");
    EXPECT_TRUE(IsLockedAgainstOthers(file));
}

// What a sync client, a backup tool or a person may do to the data folder while the game runs. Whatever lies at the
// folder's path afterwards may be another copy's, which the state held here must not overwrite.
TEST_F(StorageTest, AFolderNoLongerAtItsPathIsWrittenNowhereAndItsLockIsTakenNowhereElse)
{
    namespace fs = std::filesystem;
    struct Change {
        std::string Name;
        /// Answers the locked folder's new path, where it still lies somewhere.
        std::function<fs::path(const fs::path& game)> Make;
    };
    // Copies the save but not the lock's file, so the folder at the path starts without one.
    const auto copyInto = [](const fs::path& from, const fs::path& to) {
        fs::create_directory(to);
        fs::copy_file(from / "slot.save", to / "slot.save");
    };
    const std::vector<Change> changes = {
        {"moved and made again",
         [&](const fs::path& game) {
             fs::rename(game, fs::path(game) += ".old");
             copyInto(fs::path(game) += ".old", game);
             return fs::path(game) += ".old";
         }},
        {"removed and made again",
         [](const fs::path& game) {
             fs::remove_all(game);
             fs::create_directory(game);
             return fs::path();
         }},
        {"removed",
         [](const fs::path& game) {
             fs::remove_all(game);
             return fs::path();
         }},
        {"a link pointed elsewhere",
         [&](const fs::path& game) {
             copyInto(fs::path(game) += ".a", fs::path(game) += ".b");
             // Removes the link and not the folder it led to; the name then points at .b while the
             // locked folder stays at .a.
             fs::remove(game);
             fs::create_directory_symlink(fs::path(game).filename() += ".b", game);
             return fs::path(game) += ".a";
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const fs::path game = DataFolder() / change / "game";
        // Here the path has to be a link before the lock is taken, as the change merely repoints
        // it.
        if (change.starts_with("a link")) {
            fs::create_directories(fs::path(game) += ".a");
            fs::create_directory_symlink(fs::path(game).filename() += ".a", game);
        }
        const Files::FolderLock lock(game);
        ASSERT_EQ(lock.GetState(), Files::FolderLock::State::Held);
        Files::Write(game / "slot.save", "this copy's");
        const fs::path locked = make(game);
        // Another copy's, which took the folder found at the path, and a write of its own under way.
        const std::vector<std::string> others = {"slot.save", ".tarnholm-slot.save.Q1w2E3.new"};
        // is_directory follows links, so the repointed one is filled too; where the folder was
        // removed there is nothing to fill.
        if (fs::is_directory(game))
            for (const std::string& name : others)
                std::ofstream(game / name) << "the other copy's";
        // Names with contents, sorted because the iteration order is unspecified. A missing folder
        // sets the error code and gives an empty list.
        const auto survey = [&] {
            std::vector<std::string> entries;
            std::error_code gone;
            for (const fs::directory_entry& entry : fs::directory_iterator(game, gone))
                entries.push_back(entry.path().filename().string() + " " + Files::Read(entry.path()));
            std::ranges::sort(entries);
            return entries;
        };
        const std::vector<std::string> before = survey();

        const std::vector<std::pair<std::string, std::function<void()>>> writes = {
            {"a write", [&] { Files::Write(game / "slot.save", "this copy's, again"); }},
            {"a write below", [&] { Files::Write(game / "below" / "slot.save", "this copy's"); }},
            {"a copy set aside", [&] { Files::SetAside(game / "slot.save"); }},
            {"a removal", [&] { Files::Remove(game / "slot.save"); }},
            {"a kept copy", [&] { Files::TryKeep(game / "slot.save"); }},
            {"a rename", [&] { Files::Rename(game / "slot.save", game / "renamed.save"); }},
        };
        // The operations must fail with FolderMovedError and name the game folder, even where a
        // folder with a slot.save of its own lies there.
        for (const auto& [write, run] : writes) {
            try {
                run();
                ADD_FAILURE() << write << " went through";
            } catch (const Files::FolderMovedError& error) {
                EXPECT_EQ(error.Folder, game) << write;
            } catch (const IoError& error) {
                ADD_FAILURE() << write << " failed otherwise: " << error.what();
            }
        }
        // Throws nothing, but must not clear the other copy's temporary: the second survey would
        // then differ from the first.
        Files::RemoveLeftovers(game, {"slot.save"});
        EXPECT_FALSE(Files::FolderLock::IsHeld(game));
        EXPECT_FALSE(Files::CanWriteIn(game));
        // The locked folder is still this copy's, by any path that leads to it, and its lock's file is sought in it.
        if (!locked.empty()) {
            fs::remove(locked / ".tarnholm.lock");
            Files::Write(locked / "slot.save", "this copy's, where it went");
            EXPECT_EQ(Files::Read(locked / "slot.save"), "this copy's, where it went");
            EXPECT_TRUE(Files::FolderLock::IsHeld(locked));
            EXPECT_TRUE(IsLockedAgainstOthers(locked / ".tarnholm.lock"));
        }
        EXPECT_EQ(survey(), before) << "the folder now at the path changed";
        EXPECT_FALSE(IsLockedAgainstOthers(game / ".tarnholm.lock")) << "a lock was taken on the folder found there";
        EXPECT_EQ(fs::is_directory(game), change != "removed") << "a folder was made at the path";
        // Zero means that a newcomer could lock the folder at once.
        if (fs::is_directory(game))
            EXPECT_EQ(FlockOf(game), 0) << "the folder found there was locked";
    }
}

// The folder locked is known by what it is, not by how it was named: every name that leads to it writes there.
TEST_F(StorageTest, AFolderSpeltInAnotherWayIsTheLockedOne)
{
    namespace fs = std::filesystem;
    const fs::path real = DataFolder() / "real";
    fs::create_directories(real);
    fs::create_directory_symlink("real", DataFolder() / "link");
    const fs::path cwd = fs::current_path();
    // Spellings such as "real" are relative, so the data folder becomes the working folder until
    // the end of the test.
    fs::current_path(DataFolder());
    struct Spelling {
        fs::path Locked;
        fs::path Written;
    };
    const std::vector<Spelling> spellings = {
        {"real", real},
        {real, "real"},
        {fs::path(real) += "/", real},
        {real, DataFolder() / "real" / "." / ".." / "real"},
        {DataFolder() / "link", DataFolder() / "link"},
        {DataFolder() / "link/", real},
        {real, "link"},
    };
    // The seven pairs name one folder, so the lock must be released at the end of a round for the
    // next to be Held.
    for (const auto& [locked, written] : spellings) {
        SCOPED_TRACE(locked.string() + " written as " + written.string());
        const Files::FolderLock lock(locked);
        ASSERT_EQ(lock.GetState(), Files::FolderLock::State::Held);
        // The content is the spelling itself, so reading it back through real shows that this very
        // round wrote there.
        EXPECT_NO_THROW(Files::Write(written / "slot.save", written.string()));
        EXPECT_EQ(Files::Read(real / "slot.save"), written.string());
        EXPECT_NO_THROW(Files::Remove(written / "slot.save"));
        EXPECT_TRUE(Files::FolderLock::IsHeld(written));
        EXPECT_TRUE(Files::CanWriteIn(written));
    }
    // A ".." after a link leads up from where the link leads, which the name alone does not tell.
    fs::create_directories(DataFolder() / "deep" / "inner");
    fs::create_directories(DataFolder() / "deep" / "saves");
    fs::create_directory_symlink("deep/inner", DataFolder() / "far");
    // far leads to deep/inner, so this is deep/saves; striking out far/.. as text would give a
    // saves folder beside deep.
    const fs::path above = DataFolder() / "far" / ".." / "saves";
    {
        const Files::FolderLock lock(above);
        ASSERT_EQ(lock.GetState(), Files::FolderLock::State::Held);
        EXPECT_NO_THROW(Files::Write(above / "slot.save", "beside the link's end"));
        EXPECT_EQ(Files::Read(DataFolder() / "deep" / "saves" / "slot.save"), "beside the link's end");
        EXPECT_TRUE(Files::FolderLock::IsHeld(above));
    }
    fs::current_path(cwd);
}

TEST_F(StorageTest, PreferencesLastAndADamagedFileIsKept)
{
    // 0.3 has no exact binary form, so equality after the restart demands a number text that reads
    // back to the same float.
    Preferences::SetFloat("time", 0.3f);
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("time"), 0.3f);
    EXPECT_FALSE(Preferences::Has("gone"));

    // Cut off within a key, so it is no valid JSON; the 4 below is the caller's fallback.
    Files::Write(DataFolder() / "preferences.json", "{\"time");
    RestartEngine();
    ExpectError("damaged");
    EXPECT_EQ(Preferences::GetInt("time", 4), 4);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"time");
}

TEST_F(StorageTest, OnlyRegularFilesAreReadAndNoneBeyondItsLimit)
{
    const auto pipe = DataFolder() / "pipe";
    const auto endless = DataFolder() / "endless";
    const auto text = DataFolder() / "text";
    // Opening a pipe for reading can block until a writer comes, and /dev/zero has no end, so a
    // plain read would hang here instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", endless);
    Files::Write(text, std::string(100, 'x'));
    for (const auto& file : {pipe, endless, DataFolder()})
        EXPECT_THROW(Files::Read(file), IoError) << file;
    // The limit is inclusive: 100 bytes fail at 99 and pass at 100.
    EXPECT_THROW(Files::Read(text, 99), DataError);
    EXPECT_EQ(Files::Read(text, 100).size(), 100U);
    // The folder new does not exist yet and still counts as writable; a file, or a path below one,
    // does not.
    EXPECT_TRUE(Files::CanWriteIn(DataFolder() / "new"));
    EXPECT_FALSE(Files::CanWriteIn(text));
    EXPECT_FALSE(Files::CanWriteIn(text / "below"));
}

TEST_F(StorageTest, PreferencesThatCannotBeReadAreKeptAsTheyAreUntilTheFirstChange)
{
    const auto file = DataFolder() / "preferences.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    ExpectError("cannot be read");
    EXPECT_EQ(Preferences::GetInt("count", 4), 4);
    // Reading alone moves nothing. The first change sets the pipe aside as .unreadable and leaves
    // a file with just the new value.
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    Preferences::SetInt("count", 1);
    EXPECT_TRUE(std::filesystem::is_fifo(DataFolder() / "preferences.json.unreadable"));
    EXPECT_EQ(Files::Read(file), R"({"count":1})");

    // Valid JSON, but two bytes over the limit with its braces, which counts as damage.
    Files::Write(file, "{" + std::string(Preferences::FileLimit, ' ') + "}");
    RestartEngine();
    ExpectError("damaged");
    EXPECT_EQ(Preferences::GetInt("count", 4), 4);
    EXPECT_TRUE(Files::Exists(DataFolder() / "preferences.json.damaged"));
}

TEST_F(StorageTest, AnAddressCannotLeaveTheContentFolder)
{
    Files::Write(DataFolder() / "secret.txt", "secret");
    Files::Write(DataFolder() / "content/open.txt", "open");
    Assets().SetFolder(DataFolder() / "content");

    EXPECT_EQ(Assets().Load<BytesAsset>("open.txt")->Bytes, "open");
    // Neither climbing out with .. nor an absolute path finds the file, though it exists one
    // folder up.
    EXPECT_EQ(Assets().Load("../secret.txt"), nullptr);
    EXPECT_EQ(Assets().Load((DataFolder() / "secret.txt").string()), nullptr);
}
