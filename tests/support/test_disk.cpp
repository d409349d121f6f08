#include "support/test_disk.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool WriteWhole(const char* file, const std::string& text)
{
    const int out = ::open(file, O_WRONLY | O_CLOEXEC);
    if (out < 0)
        return false;
    const bool isWritten = ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(out) == 0 && isWritten;
}

/// Answers why not, or nothing. Root keeps its own identity and needs only the mount namespace; anyone else is root in
/// a user namespace of their own, which a process can enter only while it runs one thread.
std::string MakeMountNamespace()
{
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    std::string refused;
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) {
        if (::geteuid() == 0)
            refused = fmt::format("a mount namespace: {}; ", std::strerror(errno));
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            const int error = errno;
            return fmt::format("{}a user and mount namespace: {}{}", refused, std::strerror(error),
                               error == EINVAL ? " (the process runs more than one thread, as under an emulator)" : "");
        }
        // Before the group map, which a process that may drop groups cannot write.
        if (!WriteWhole("/proc/self/setgroups", "deny") ||
            !WriteWhole("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
            !WriteWhole("/proc/self/gid_map", fmt::format("0 {} 1", group)))
            return fmt::format("mapping the user into the namespace: {}", std::strerror(errno));
    }
    // Or the mounts of the test would reach the system's namespace too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return fmt::format("making the mounts private: {}", std::strerror(errno));
    return {};
}

const std::string& EnterMountNamespace()
{
    static const std::string refusal = MakeMountNamespace();
    return refusal;
}

constexpr unsigned long MountFlags = MS_NOSUID | MS_NODEV;

} // namespace

TestDisk::TestDisk(std::size_t bytes)
{
    _refusal = EnterMountNamespace();
    if (!_refusal.empty()) {
        _refusal = "no disk of the test's own can be mounted here, for want of " + _refusal;
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "tarnholm-disk-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error(fmt::format("cannot make a folder for a disk: {}", std::strerror(errno)));
    _mount = pattern;
    if (::mount("tarnholm-test", _mount.c_str(), "tmpfs", MountFlags, fmt::format("size={},mode=700", bytes).c_str()) !=
        0) {
        _refusal = fmt::format("no disk of the test's own can be mounted here: {}", std::strerror(errno));
        ::rmdir(_mount.c_str());
        _mount.clear();
        return;
    }
    if (const char* old = std::getenv("TMPDIR")) {
        _oldTemporaries = old;
        _hadTemporaries = true;
    }
    ::setenv("TMPDIR", _mount.c_str(), 1);
}

TestDisk::~TestDisk()
{
    if (_mount.empty())
        return;
    SetWritable();
    if (_hadTemporaries)
        ::setenv("TMPDIR", _oldTemporaries.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ::umount2(_mount.c_str(), MNT_DETACH);
    ::rmdir(_mount.c_str());
}

void TestDisk::Fill()
{
    const fs::path filler = _mount / "filler";
    const int out = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0)
        throw std::runtime_error(fmt::format("cannot fill the disk: {}", std::strerror(errno)));
    const std::vector<char> zeros(std::size_t{1} << 16, 0);
    // Down to the last byte of the last page, which a new file would not get either.
    for (std::size_t size = zeros.size(); size > 0; size /= 2)
        while (::write(out, zeros.data(), size) > 0) {
        }
    const int error = errno;
    ::close(out);
    if (error != ENOSPC)
        throw std::runtime_error(fmt::format("cannot fill the disk: {}", std::strerror(error)));
}

void TestDisk::Empty()
{
    fs::remove(_mount / "filler");
}

// A mount of the folder over itself, of the same disk: its device and its node stay as the game found them.
void TestDisk::SetReadOnly(const fs::path& folder)
{
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        throw std::runtime_error(fmt::format("cannot mount {} again: {}", folder.string(), std::strerror(errno)));
    _readOnly = folder;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MountFlags, nullptr) != 0)
        throw std::runtime_error(fmt::format("cannot make {} read only: {}", folder.string(), std::strerror(errno)));
}

void TestDisk::SetWritable()
{
    if (_readOnly.empty())
        return;
    ::umount2(_readOnly.c_str(), MNT_DETACH);
    _readOnly.clear();
}
