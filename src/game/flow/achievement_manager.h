#pragma once

#include "foundation/singleton_scene.h"
#include "game/flow/d_achievement_procedure.h"

namespace Manager {

/// Watches for achievements for as long as the application runs, in the menus too.
class AchievementManager final : public Velmor::Tools::SingletonScene<AchievementManager> {
public:
    DAchievementProcedure Procedure;

    /// Call it once the profile has been read.
    void Initialized() { Procedure.OnStartProcedure(); }
    void ReIssueAchievements() { Procedure.ReIssueAchievements(); }

    void OnFrame() override { Procedure.OnUpdateProcedure(); }

protected:
    void OnDispose() override { Procedure.OnEndProcedure(); }
};

} // namespace Manager
