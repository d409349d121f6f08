#include "services/save_manager.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/save/game_mode_default_save.h"

namespace Files = Engine::Files;

namespace {

std::filesystem::path SlotFile(int index)
{
    return Files::DataFolder() / fmt::format("{0}_{1}.save", SaveManager::KeySave, index);
}

std::filesystem::path ProfileFile()
{
    return Files::DataFolder() / fmt::format("{0}.config", SaveManager::KeyAppSave);
}

std::string ReadIfPresent(const std::filesystem::path& file)
{
    return Files::Exists(file) ? Files::Read(file) : std::string();
}

} // namespace

void SaveManager::Initialized()
{
    Saves = GetOrInitSaveInfos();
    _lastAutoSaveRealtime = Engine::Time::RealNow();
}

SaveManager::SaveInfos SaveManager::GetOrInitSaveInfos()
{
    SaveInfos infos;
    try {
        infos = Engine::FromJsonText<SaveInfos>(Engine::Preferences::GetText(KeySave)).value_or(SaveInfos());
    } catch (const Engine::DataError& error) {
        Log::Error("[SaveManager][GetOrInitSaveInfos] 存档列表损坏 {}", error.what());
    }
    infos.resize(SlotCount);
    return infos;
}

void SaveManager::SaveDataFile(int index, std::string_view data, std::string title)
{
    std::optional<SaveInfo>& entry = Saves.at(index);
    Files::Write(SlotFile(index), data);
    entry = SaveInfo{std::move(title)};
    WriteSaveInfos();
}

std::string SaveManager::ReadDataFile(int index) const
{
    return Saves.at(index) ? ReadIfPresent(SlotFile(index)) : std::string();
}

void SaveManager::RemoveDataFile(int index)
{
    // The list goes first: cut short, this leaves a file that nobody reads, and not a title without its run.
    Saves.at(index).reset();
    WriteSaveInfos();
    Files::Remove(SlotFile(index));
}

void SaveManager::RemoveDataFileByKey(std::string_view id)
{
    for (int index = 0; index < SlotCount; ++index) {
        if (!Saves[index])
            continue;
        Game::Save::GameModeDefaultSave run;
        try {
            run.ReadJson(ReadDataFile(index));
        } catch (const std::runtime_error& error) {
            Log::Warning("[SaveManager][RemoveDataFileByKey] 存档{}无法读取 {}", index, error.what());
            continue;
        }
        if (run.GetId() == id || run.GetId() == "Null")
            RemoveDataFile(index);
    }
}

void SaveManager::AppSaveDataFile(std::string_view data)
{
    Files::Write(ProfileFile(), data);
}

std::string SaveManager::ReadAppSaveFile() const
{
    return ReadIfPresent(ProfileFile());
}

void SaveManager::ClearAppSaveFile()
{
    Files::Remove(ProfileFile());
}

void SaveManager::SetAppSaveFileAside()
{
    Files::SetAside(ProfileFile());
}

void SaveManager::WriteSaveInfos() const
{
    Engine::Preferences::SetText(KeySave, Engine::ToJsonText(Saves));
}
