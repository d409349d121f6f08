/*
 * Reads research progress from the save, and builds the keys under which a user's endless record
 * and beaten levels are kept.
 */
#include "game/flow/profile_progress.h"

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "services/app_save_manager.h"
#include "services/user_manager.h"

namespace ProfileProgress {

int ResearchPercent()
{
    // Rounding up makes 1 of 200 show as 1, and 199 of 200 already as 100.
    return ResearchPercent(static_cast<int>(AppSaveManager::Instance().GetResultTechOutsiders().size()),
                           static_cast<int>(Manager::GameTables().TBTechsOutsider.DataList.size()));
}

std::string EndlessBestKey()
{
    return std::string(EndlessBestPrefix) + UserManager::Instance().UID;
}

void RecordEndlessBest(int wave)
{
    // An equal or lower wave writes nothing.
    const std::string key = EndlessBestKey();
    // A full disk costs the record, but must not hold up the game.
    if (Engine::Preferences::GetInt(key) < wave)
        Engine::Guard("the endless record", [&] { Engine::Preferences::SetInt(key, wave); });
}

std::string LevelSuccessId(std::string_view level)
{
    return "LevelSuccess_" + std::string(level);
}

} // namespace ProfileProgress
