#pragma once

#include "engine/core/slot_map.h"
#include "game/flow/i_game_mode_procedure.h"

namespace cfg::data {
struct AchievementInfo;
}

namespace Game::General::Procedures::Default {

class AchievementBase;

/// Runs a detector for each achievement that has not been earned, and awards those that succeed.
class DAchievementProcedure final : public IGameModeProcedure {
public:
    using Factory = std::shared_ptr<AchievementBase> (*)(std::string_view args);

    DAchievementProcedure();

    /// Makes the detector of each kind of `Detection`.
    SlotMap<std::string, Factory> AchievementDic;
    /// The rows that are still to be earned.
    SlotMap<const cfg::data::AchievementInfo*, std::shared_ptr<AchievementBase>> AllAchievement;

    void OnStartProcedure() override;
    void OnUpdateProcedure() override;
    void OnEndProcedure() override;

    /// Sends every earned achievement to the store account again.
    void ReIssueAchievements();

private:
    void Award(const cfg::data::AchievementInfo& row);

    /// The instance of the menu's backdrop game leaves the toasts to the application's.
    bool _isQuiet = false;
};

} // namespace Game::General::Procedures::Default

using Game::General::Procedures::Default::DAchievementProcedure;
