#pragma once

#include "game/triggers/trigger_build_base.h"

namespace Event {
struct GameResourceUpdate;
}

namespace Game::Trigger::Build {

/// Base of the buildings' rules that yield on a repeating timer, which their gate plays and pauses. Row 0 is the
/// period in seconds.
class TimedProducer : public TriggerBuildBase, public IBuildOutputResource, public IBuildEnableDisable {
public:
    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    void OnBuildUpdateWorker() override { EvaluateGate(); }
    float ROutputTimeRemain() const override;
    void Validate() override;

    virtual float GetDelay() const { return GetP2DFloat(0, 0); }

protected:
    virtual void OnInterval() = 0;
    virtual void OnStateUpdateIbEnableActivator(MultiConditionActivator& activator, bool state);
    virtual std::vector<std::string> NamedResources() const;

    void RequireWorkers();
    /// The period divided by the building's resource multiplier.
    float Hastened(float period) const;
    /// Changes the run's stock and reports it.
    void Output(std::string key, int amount);
    /// The rows from `first` on whose key is not empty.
    std::vector<int> FilledRows(int first) const;
};

/// Parameter: period; resource : amount.
class TB_LT_AR final : public TimedProducer {
public:
    std::string GetDes() override;

private:
    void OnInterval() override;
};

/// Yields for each worker. Parameter: period; resource : amount.
class TBP_LT_AR final : public TimedProducer {
public:
    std::string GetDes() override;
    void OnBuildStartTrigger() override;
    float GetDelay() const override { return Hastened(GetP2DFloat(0, 0)); }

private:
    void OnInterval() override;
};

/// Turns inputs into outputs for each worker; a period missed for want of inputs is made up as soon as they come.
/// Parameter: period; inputs; outputs, both as groups "resource:amount".
class TBP_LT_ER final : public TimedProducer {
public:
    ParamType Type() const override { return ParamType::P3; }
    std::string GetDes() override;
    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    float GetDelay() const override { return Hastened(GetP3DFloat(0, 0, 0)); }

private:
    static constexpr int InputRow = 1;
    static constexpr int OutputRow = 2;

    void OnInterval() override;
    void OnStateUpdateIbEnableActivator(MultiConditionActivator& activator, bool state) override;
    std::vector<std::string> NamedResources() const override;
    void OnGameResourceUpdate(const Event::GameResourceUpdate& message);
    bool IsAmpleResource();
    /// A row's resources with their amounts for all workers, from the last to the first.
    std::vector<std::pair<std::string, int>> Amounts(int row) const;

    std::vector<std::string> ResourceKeys;
    bool IsRunOnce = false;
    bool IsNoUpdateResource = false;
};

/// Yields by chance (GaiLv). Parameter: period; resource : amount : chance in percent.
class TB_S_MiaoGaiLvHuoQuZiYuan final : public TimedProducer {
public:
    std::string GetDes() override;

private:
    void OnInterval() override;
};

/// Every row rolls, and one of the winners, picked at random (SuiJi), yields. Parameter: period; rows as above.
class TB_S_MiaoGaiLvHuoQuSuiJiZiYuan final : public TimedProducer {
public:
    std::string GetDes() override;

private:
    void OnInterval() override;
};

/// The raid (JieLue): a full town trades people for its scarcest resources, an empty one wins people.
/// Parameter: two ends of the period; threshold %; residents taken; refill %; gifts; rows of resource : amount.
class TB_S_JieLue final : public TimedProducer {
public:
    std::string GetDes() override;
    void OnBuildStartTrigger() override;
    float GetDelay() const override { return _currentDelay; }

private:
    static constexpr int ResourceRowStart = 6;

    void OnInterval() override;
    std::vector<std::string> NamedResources() const override;
    bool HasFixedPeriod() const;
    float GetRandomDelay() const;
    static float GetPopulationRatio();
    static std::vector<std::string> GetUnlockedResourceKeys();
    void ReplenishScarceResources(int count);

    float _currentDelay = 0;
};

} // namespace Game::Trigger::Build
