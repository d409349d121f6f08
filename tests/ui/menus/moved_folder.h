#pragma once

#include "engine/storage/files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

/// A data folder moved away, as a sync client or a backup tool may, and a new one made at its path, in which another
/// copy of the game has saved a run in slot 3.
class MovedFolder {
public:
    explicit MovedFolder(std::filesystem::path folder) : _folder(std::move(folder)), _moved(_folder.string() + ".old")
    {
        std::filesystem::rename(_folder, _moved);
        std::filesystem::create_directory(_folder);
        std::ofstream(_folder / "SaveManager_Save_3.save") << "the other copy's run";
    }

    /// Where the game's own folder now lies.
    const std::filesystem::path& Moved() const { return _moved; }

    /// Every entry of the folder found at the path, by name, with its bytes.
    std::map<std::string, std::string> FoundFiles() const
    {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : std::filesystem::directory_iterator(_folder))
            bytes[entry.path().filename().string()] = Engine::Files::Read(entry.path());
        return bytes;
    }

    /// What the player is told of a save, an upload or a restore, named by `failure`, that wrote nothing there.
    std::string Told(std::string_view failure) const
    {
        return fmt::format("{}：存档文件夹 {} 已被移动或替换，本次没有写入。请重新启动游戏", failure, _folder.string());
    }

    /// The game's own folder back at its path, in place of the one found there.
    void PutBack() const
    {
        std::filesystem::remove_all(_folder);
        std::filesystem::rename(_moved, _folder);
    }

private:
    std::filesystem::path _folder;
    std::filesystem::path _moved;
};
