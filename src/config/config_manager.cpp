#include "config/config_manager.h"

#include "engine/core/shared.h"
#include "foundation/asset_manager.h"

#include <fmt/core.h>

namespace Manager {
namespace {

/// Kept outside the service's component because objects still read their rows while the scene is being destroyed.
struct LoadedTables {
    std::optional<cfg::Tables> Value;
};

cfg::TableBuffer LoadTableFile(const std::string& fileName)
{
    const auto address = fmt::format("{}Data/{}.bytes", Engine::AssetRoot, fileName);
    const auto file = AssetManager::Instance().LoadAsset<Engine::BytesAsset>(address);
    if (!file)
        throw cfg::TableFormatError("the file is missing");
    // The asset service's cache keeps the bytes alive.
    return cfg::TableBuffer({reinterpret_cast<const std::uint8_t*>(file->Bytes.data()), file->Bytes.size()});
}

} // namespace

void ConfigManager::Initialized()
{
    // A second call keeps the tables that are loaded: loading again would leave every kept row dangling.
    auto& tables = Engine::Shared<LoadedTables>().Value;
    if (!tables)
        tables.emplace(LoadTableFile);
}

const cfg::Tables& ConfigManager::Tables() const
{
    return GameTables();
}

const cfg::data::Global& ConfigManager::Global() const
{
    return Tables().TBGlobal.DataList.at(0);
}

const SlotSet<std::string>& ConfigManager::GetEquipDressSlot()
{
    if (!_equipDressSlot) {
        const auto& items = Tables().TBEquipDressInfo.DataList;
        _equipDressSlot.emplace();
        for (const cfg::data::EquipDressInfo& item : items) {
            if (!item.IsWeaponWear)
                continue;
            for (const std::string& slot : item.Slot)
                _equipDressSlot->Add(slot);
        }
    }
    return *_equipDressSlot;
}

const cfg::Tables& GameTables()
{
    const auto& tables = Engine::Shared<LoadedTables>().Value;
    if (!tables)
        throw Engine::InvalidOperationError("the configuration tables are not loaded");
    return *tables;
}

} // namespace Manager
