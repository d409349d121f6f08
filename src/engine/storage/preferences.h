#pragma once

#include "engine/core/data_node.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// Small values by key, kept in one file of the data folder. Every change is written through; one that cannot be
/// written throws `IoError` and changes nothing. A value of another kind than the one asked for is damage, as a file
/// cut short is: the file is set aside as it was, that value counts as absent from then on, and the rest is kept. So
/// is a key stated twice: the first that is of its kind stays, else the first.
class Preferences {
public:
    /// The file's name in the data folder.
    static constexpr const char* FileName = "preferences.json";
    /// A longer file is damaged. A handful of small values stays below a few kilobytes.
    static constexpr std::size_t FileLimit = std::size_t{64} << 10;

    /// What a kept key holds, as its getter reads it.
    enum class Holds : std::uint8_t { Text, Int, Float };
    /// A key that the application keeps: a name, or the start of one when it ends in '*'.
    struct Kept {
        std::string Key;
        Holds Value;
    };

    /// The keys that the application keeps. Once these are given, a member of the file under no such key is dropped
    /// when the file is read, and never written back; a kept one of another kind is damage found then, and not when
    /// it is first asked for. A number written as text is read as that number. Give them before the first use of the
    /// preferences.
    static void KeepOnly(std::vector<Kept> keys);

    /// Reads the file; a damaged one is set aside, and one that cannot be read is set aside before the first change.
    Preferences();

    /// Where the damaged file was set aside when it was read, or empty.
    static std::filesystem::path DamagedCopy();
    /// A text value that still stands whole in the damaged file or in a damaged value, or empty.
    static std::string SalvageText(std::string_view key);
    /// Whether the file stated the key more than once.
    static bool WasRepeated(std::string_view key);
    /// Whether the damaged file could not be read as a whole, so that every value started afresh. Where it could, only
    /// what `RepeatedKeys` and `TakenOutKeys` name was wrong, and the rest was kept.
    static bool IsStartedAfresh();
    /// The keys that the file stated more than once, in the order of the file.
    static std::vector<std::string> RepeatedKeys();
    /// The keys whose values were taken out as damaged, in the order they were found.
    static std::vector<std::string> TakenOutKeys();
    /// For a reader that finds a value of the right kind but of no use to it: the value is taken out as one of the
    /// wrong kind is. The reader says what was wrong.
    static void Discard(std::string_view key);
    /// Sets a file that could not be read aside now, as the first change would, and answers where it lies; empty
    /// when the file was read.
    static std::filesystem::path SetUnreadableAside();

    static bool Has(std::string_view key);
    static std::string GetText(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetText(std::string key, std::string value);
    /// As `SetText`, but a value that cannot be written now is kept all the same, and goes into the file with the
    /// next change that is written. Still throws `IoError` then.
    static void SetTextKept(std::string key, std::string value);
    static void SetInt(std::string key, int value);
    static void SetFloat(std::string key, float value);
    static void Delete(std::string_view key);

private:
    /// The value, when it is of that kind; one of another kind is taken out as damaged.
    static const DataNode* Find(std::string_view key, DataNode::Kind kind);
    static void Set(std::string key, DataNode value);
    void TakeOut(std::string_view key);
    bool Remove(std::string_view key);
    void KeepDamagedCopy();
    void Commit(DataNode values);
    void SetAsideDamaged(const std::runtime_error& error);
    void KeepUnreadable();
    void DropUnknown();
    void CheckValues();
    bool TakeOutRepeats();
    bool ChooseSoundRepeats();

    std::filesystem::path _file;
    DataNode _values{DataNode::Kind::Map};
    std::string _damagedText;
    /// The values that were taken out as damaged, by key.
    DataNode _damagedValues{DataNode::Kind::Map};
    /// The members that stated a key once more, in the order of the file.
    std::vector<DataNode> _repeats;
    std::filesystem::path _damagedCopy;
    /// Where the file that could not be read lies, or empty.
    std::filesystem::path _unreadable;
    bool _isUnread = false;
    /// The damaged file could not be read as a whole, and nothing of it was taken.
    bool _isStartedAfresh = false;
};

} // namespace Engine
