#pragma once

#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"

namespace cfg::data {
struct Techs;
}

// The tasks of the card draws and of the fight.
namespace Game::General::Procedures::Default::Tutorial {

/// "科技" and a technology's key: research it. Meanwhile the draw offers that card and accepts no other.
class KeJiBTutorialAchieve final : public BeginnerTutorialAchieveBase {
public:
    using BeginnerTutorialAchieveBase::BeginnerTutorialAchieveBase;

    void OnStart() override;
    void OnEnd() override;
    std::string GetDescription() const override;
    bool IsSuccess() const override;

private:
    const cfg::data::Techs* Config = nullptr;
};

/// "选择任意魔法卡": take any magic card.
class XuanZeMoFaKaBTutorialAchieve final : public BeginnerTutorialAchieveBase {
public:
    using BeginnerTutorialAchieveBase::BeginnerTutorialAchieveBase;

    void OnStart() override;
    std::string GetDescription() const override { return "选择任意魔法卡"; }
    bool IsSuccess() const override { return IsClicked; }

private:
    bool IsClicked = false;
};

/// "等待到战斗开始": wait for a fight, unless one is under way.
class WaitFightStartBTutorialAchieve final : public BeginnerTutorialAchieveBase {
public:
    using BeginnerTutorialAchieveBase::BeginnerTutorialAchieveBase;

    void OnStart() override;
    std::string GetDescription() const override { return "等待到战斗开始"; }
    bool IsSuccess() const override { return IsFight; }

private:
    bool IsFight = false;
};

/// "使用魔法" and a count: cast so many spells.
class ShiYongMoFaBTutorialAchieve final : public BeginnerTutorialAchieveBase {
public:
    explicit ShiYongMoFaBTutorialAchieve(std::vector<std::string> args);

    void OnStart() override;
    std::string GetDescription() const override;
    bool IsSuccess() const override { return Count >= MaxCount; }

private:
    int Count = 0;
    int MaxCount;
};

} // namespace Game::General::Procedures::Default::Tutorial
