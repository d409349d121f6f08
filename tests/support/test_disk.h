#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// A small disk of the test's own, on which a data folder can be made full or read only. It is mounted in mount and
/// user namespaces of the process's own, so that no privilege is needed and no mount outlives the process, however it
/// ends. Made before the fixture's data folder, it becomes the folder of temporary files, so that the data folder lies
/// on it from the start and stays the one folder that the game locked.
class TestDisk {
public:
    explicit TestDisk(std::size_t bytes = std::size_t{16} << 20);
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    /// Why no disk could be mounted, or empty when it is.
    const std::string& Refusal() const { return _refusal; }

    /// Takes every byte that is left, so that no file can grow or be made with anything in it.
    void Fill();
    /// Gives back what `Fill` took.
    void Empty();
    /// Only through its path, as a disk mounted read only: what is open stays as it was.
    void SetReadOnly(const std::filesystem::path& folder);
    void SetWritable();

private:
    std::filesystem::path _mount;
    std::filesystem::path _readOnly;
    std::string _refusal;
    std::string _oldTemporaries;
    bool _hadTemporaries = false;
};
