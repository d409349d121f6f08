#pragma once

#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"

namespace UI::Panels {
struct BTutorialPrompt;
}

// The tasks that show the player where to press.
namespace Game::General::Procedures::Default::Tutorial {

/// Base of the tasks that highlight controls until they are done.
class PointingTask : public BeginnerTutorialAchieveBase {
public:
    using BeginnerTutorialAchieveBase::BeginnerTutorialAchieveBase;

    void OnEnd() override;

protected:
    /// By its path below the canvas; with `isDue`, only while that holds.
    void PointAt(std::string path, std::function<bool()> isDue = {});
    /// Leads to the priority screen, to its switch while it names `other` first, and to its save button once it names
    /// `wanted`.
    void PointAtPriorities(std::string wanted, std::string other);

private:
    std::vector<std::shared_ptr<const UI::Panels::BTutorialPrompt>> _targetPrompts;
};

/// "分配军营": let new people go to the barracks first.
class FenPeiJunYingBTutorialAchieve final : public PointingTask {
public:
    using PointingTask::PointingTask;

    void OnStart() override { PointAtPriorities("军营", "民宅"); }
    std::string GetDescription() const override { return "调整人口分配至军营优先"; }
    bool IsSuccess() const override;
};

/// "分配民宅": let them go to the houses first.
class FenPeiMinZhaiBTutorialAchieve final : public PointingTask {
public:
    using PointingTask::PointingTask;

    void OnStart() override { PointAtPriorities("民宅", "军营"); }
    std::string GetDescription() const override { return "调整人口分配至民宅优先"; }
    bool IsSuccess() const override;
};

/// "查看食物详情": open the food breakdown.
class ChaKanShiWuXiangQingBTutorialAchieve final : public PointingTask {
public:
    using PointingTask::PointingTask;

    void OnStart() override;
    std::string GetDescription() const override { return "点击查看食物详情"; }
    bool IsSuccess() const override { return IsClicked; }

private:
    bool IsClicked = false;
};

} // namespace Game::General::Procedures::Default::Tutorial
