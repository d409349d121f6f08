#include "engine/storage/files.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

struct DataFolderSetting {
    fs::path Folder;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& file,
                       std::error_code error = {errno, std::generic_category()})
{
    throw IoError(fmt::format("cannot {} {}: {}", verb, file.string(), error.message()));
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
constexpr std::string_view WriteTrial = ".can-write";

fs::path NameBeside(const fs::path& file, std::string_view mark, int number)
{
    return fs::path(file) += number == 1 ? fmt::format(".{}", mark) : fmt::format(".{}{}", mark, number);
}

/// Puts the bytes on disk in a file beside that one which nothing else has had, and answers its name. O_EXCL refuses
/// whatever lies at a name, a link even if it leads nowhere, so that no pipe is waited for and no other file written.
fs::path WriteBeside(const fs::path& file, std::string_view bytes)
{
    for (int number = 1; number <= NamesTried; ++number) {
        const fs::path temporary = NameBeside(file, "new", number);
        const Descriptor out(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (!out.IsOpen() && errno == EEXIST)
            continue;
        if (!out.IsOpen())
            Fail("write", file);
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
    throw IoError(fmt::format("cannot write {}: {} names beside it are taken", file.string(), NamesTried));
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
        throw IoError(fmt::format("cannot read {}: it is not a regular file", file.string()));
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
    std::error_code error;
    if (file.has_parent_path() && !fs::create_directories(file.parent_path(), error) && error)
        Fail("write", file, error);

    const fs::path temporary = WriteBeside(file, bytes);
    try {
        Rename(temporary, file);
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

bool Exists(const fs::path& file)
{
    std::error_code error;
    const bool isThere = fs::exists(file, error);
    return isThere || (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory);
}

void Remove(const fs::path& file)
{
    std::error_code error;
    if (!fs::remove(file, error) && error)
        Fail("remove", file, error);
}

fs::path TryKeep(const fs::path& file)
{
    // link() makes a new name or none: it never follows or replaces what lies there.
    for (int number = 1; number <= NamesTried; ++number) {
        fs::path name = NameBeside(file, "old", number);
        if (::link(file.c_str(), name.c_str()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

void Rename(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("replace", to);
}

fs::path SetAside(const fs::path& file, std::string_view mark)
{
    fs::path aside = fs::path(file) += fmt::format(".{}", mark);
    const auto isTaken = [](const fs::path& name) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(name, ignored));
    };
    for (int number = 2; isTaken(aside); ++number)
        aside = fs::path(file) += fmt::format(".{}{}", mark, number);
    Rename(file, aside);
    return aside;
}

bool CanWriteIn(const fs::path& folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!fs::is_directory(folder, ignored))
        return false;
    // The trial replaces nothing, so that whatever lies at its name cannot make the folder look unwritable.
    try {
        Remove(WriteBeside(folder / WriteTrial, ""));
        return true;
    } catch (const IoError&) {
        return false;
    }
}

void RemoveLeftovers(const fs::path& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> written = names;
    written.emplace_back(WriteTrial);
    for (const std::string& name : written) {
        for (const std::string_view mark : {"new", "old"}) {
            // A name may have been skipped for what lay there, so that a later one was written.
            for (int number = 1; number <= NamesTried; ++number) {
                const fs::path leftover = NameBeside(folder / name, mark, number);
                std::error_code unknown;
                if (fs::symlink_status(leftover, unknown).type() == fs::file_type::regular &&
                    fs::remove(leftover, unknown))
                    Log::Info("Removed {}, left by a write that was cut short", leftover.string());
            }
        }
    }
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
