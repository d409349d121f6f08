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
    SlotMap<const cfg::data::AchievementInfo*, std::shared_ptr<AchievementBase>> AllAchievement;

    void OnStartProcedure() override;
    void OnUpdateProcedure() override;
    void OnEndProcedure() override;

    /// Sends every earned achievement to the store account again.
    void ReIssueAchievements();
};

} // namespace Game::General::Procedures::Default

using Game::General::Procedures::Default::DAchievementProcedure;
