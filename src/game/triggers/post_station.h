#pragma once

#include "game/triggers/trigger_build_base.h"

namespace cfg::data {
struct PostStation;
}

namespace Event {
struct GameResourceUpdate;
}

namespace Game::Modes::Default {
struct YiZhanInfo;
}

namespace Game::Trigger::Build {

/// The post station (YiZhan): its workers staff trade slots, each kept open by paying horses every period.
/// Parameter: period; workers per slot : horses per slot.
class TB_YiZhan final : public TriggerBuildBase, public IBuildOutputResource, public IBuildEnableDisable {
public:
    std::vector<std::shared_ptr<Modes::Default::YiZhanInfo>> YiZhanInfos;

    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    void OnBuildUpdateWorker() override;
    float ROutputTimeRemain() const override;
    void Validate() override;
    float GetDelay() const { return GetP2DFloat(0, 0); }

private:
    void OnInterval();
    void PayClosedSlots();
    void OnGameResourceUpdate(const Event::GameResourceUpdate& message);
    std::string RegistryKey() const;

    /// A payment raises a resource message, which must not start a second pass.
    bool IsIntervalRun = false;
};

} // namespace Game::Trigger::Build

namespace Game::Trigger::Game {

/// Makes its building a link (LinJie) that adjacency rules look through. Parameter: "Cross" or "Square".
class TB_LinJieJianZhu final : public TriggerBuildBase {
public:
    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    void Validate() override;
};

/// The exchange (DuiHuan) of one open trade slot: goods for gold or gold for goods, a gold piece at a time. It has no
/// key; the mode makes it.
class TG_S_YiZhanDuiHuan final : public TriggerGameBase {
public:
    TG_S_YiZhanDuiHuan(std::shared_ptr<Modes::Default::YiZhanInfo> info, const cfg::data::PostStation& config);

    const std::shared_ptr<Modes::Default::YiZhanInfo> Info;
    const cfg::data::PostStation& Config;

    /// Whether the slot still asks for the trade that this was made for.
    bool Verify() const;
    void OnTimer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Sell(bool isFood, const std::string& key, int amount);
    void Buy(bool isFood, const std::string& key, int amount);
    void ChangeStock(const std::string& key, int amount) const;
    bool DropFoodEffect();

    Manager::TweenInfoRef tween;
    /// Traded food is a standing change of the stock, which each step renews.
    GAS::Runtime::EffectSpecRef EffectSpec;
    const int VerIndexState;
    const int VerIndex;
};

} // namespace Game::Trigger::Game
