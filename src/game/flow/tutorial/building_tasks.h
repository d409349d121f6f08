#pragma once

#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"

namespace cfg::data {
struct Build;
}

// The tasks that ask for something to be built.
namespace Game::General::Procedures::Default::Tutorial {

/// Base of the tasks that tell the player, once, when their building can be paid for.
class AffordableBuildingTask : public BeginnerTutorialAchieveBase {
public:
    using BeginnerTutorialAchieveBase::BeginnerTutorialAchieveBase;

protected:
    void PromptWhenAffordable(const cfg::data::Build& building);

private:
    bool IsPromptSuccess = false;
};

/// "建造", a building's key and a count: place so many. Those that stand already do not count.
class JianZaoBTutorialAchieve final : public AffordableBuildingTask {
public:
    using AffordableBuildingTask::AffordableBuildingTask;

    void OnStart() override;
    std::string GetDescription() const override;
    bool IsSuccess() const override { return BuildCount >= BuildTargetCount; }

private:
    const cfg::data::Build* Config = nullptr;
    int BuildCount = 0;
    int BuildTargetCount = 0;
};

/// "木城墙": finish the wooden wall that opens the second stage.
class MuChengQiangTutorialAchieve final : public AffordableBuildingTask {
public:
    using AffordableBuildingTask::AffordableBuildingTask;

    void OnStart() override;
    std::string GetDescription() const override;
    bool IsSuccess() const override;
};

/// "修复圣像": restore a statue.
class XiuFuShengXiangBTutorialAchieve final : public BeginnerTutorialAchieveBase {
public:
    using BeginnerTutorialAchieveBase::BeginnerTutorialAchieveBase;

    std::string GetDescription() const override { return "修复圣像"; }
    bool IsSuccess() const override;
};

} // namespace Game::General::Procedures::Default::Tutorial
