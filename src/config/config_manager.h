#pragma once

#include "config/keys.h"
#include "config/tables.h"
#include "engine/core/slot_map.h"
#include "foundation/singleton_scene.h"

#include <optional>

namespace Manager {

/// The service that loads the configuration tables at start. They never change afterwards, and they outlive the
/// scene, so a pointer to a row may be kept anywhere.
class ConfigManager final : public Velmor::Tools::SingletonScene<ConfigManager> {
public:
    /// Loads every table, or none: a missing or damaged file throws a `cfg::TableError` of its kind that names it.
    void Initialized();

    /// Throws `InvalidOperationError` while the tables are not loaded.
    const cfg::Tables& Tables() const;
    /// The first row of the constants.
    const cfg::data::Global& Global() const;
    /// The skeleton slots that any weapon occupies.
    const SlotSet<std::string>& GetEquipDressSlot();

private:
    std::optional<SlotSet<std::string>> _equipDressSlot;
};

/// Short for `ConfigManager::Instance().Tables()`.
const cfg::Tables& GameTables();

} // namespace Manager
