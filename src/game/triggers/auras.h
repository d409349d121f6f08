#pragma once

#include "game/triggers/board_watch.h"
#include "game/triggers/held_effects.h"
#include "game/triggers/trigger_build_base.h"

class GBuildBlockAchieve;
class GBuildBlockBase;

// Auras strengthen the buildings that they select from the board, or the game once for each of them. An effect list
// is a row of groups "attribute:magnitude".

namespace Game::Trigger {

using BuildingSet = SlotSet<Handle<GBuildBlockAchieve>>;

/// What one aura has applied, and for which building.
class AuraEffects {
public:
    using EffectList = std::vector<std::pair<std::string, float>>;

    /// Gives the list to newly selected buildings and takes it back from those that have left; the rest keep theirs.
    void Follow(const BuildingSet& selection, const EffectList& effects, const std::string& frontName);
    void Give(GBuildBlockAchieve& building, const EffectList& effects, float multiplier, const std::string& frontName);
    void TakeBackAll();

private:
    SlotMap<Handle<GBuildBlockAchieve>, HeldEffects> _byBuilding;
};

} // namespace Game::Trigger

namespace Game::Trigger::Game {

/// Base of the auras that technologies and cards switch on.
class GameAura : public TriggerGameBase {
public:
    ParamType Type() const override { return ParamType::P3; }
    virtual void OnUpdateAttribute();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual BuildingSet GetEffectBuilds() const = 0;
    virtual int EffectRow() const { return 2; }

    AuraEffects Effects;
    BoardWatch _board;
};

/// All buildings of some kinds. Parameter: buildings; effects.
class TG_S_BA final : public GameAura {
public:
    std::string GetDes() override;

private:
    BuildingSet GetEffectBuilds() const override;
    int EffectRow() const override { return 1; }
};

/// Everything within a range (FanWei) of some buildings. Parameter: sources; range, 0 for the cross; effects.
class TG_S_BA_FW final : public GameAura {
public:
    std::string GetDes() override;

private:
    BuildingSet GetEffectBuilds() const override;
};

/// Buildings on the four sides of other buildings. Parameter: sources; targets; effects.
class TG_S_BNB_A final : public GameAura {
public:
    std::string GetDes() override;

private:
    void OnEnable() override;
    BuildingSet GetEffectBuilds() const override;
};

/// The same for the eight tiles around.
class TG_S_BNB_Square_A final : public GameAura {
public:
    std::string GetDes() override;

private:
    BuildingSet GetEffectBuilds() const override;
};

/// Buildings beside a class of buildings. Parameter: source classes; targets; effects.
class TG_S_CNB_A final : public GameAura {
public:
    std::string GetDes() override;

private:
    BuildingSet GetEffectBuilds() const override;
};

/// A class of buildings beside some buildings. Parameter: sources; target classes; effects.
class TG_S_BNC_A final : public GameAura {
public:
    std::string GetDes() override;

private:
    BuildingSet GetEffectBuilds() const override;
};

/// Buildings gain once for each staffed building on their four sides. Parameter: buildings; effects.
class TG_S_BNWB_A final : public TriggerGameBase {
public:
    ParamType Type() const override { return ParamType::P3; }
    void Validate() override;
    void OnUpdateAttribute();

private:
    void OnEnable() override;
    void OnDisable() override;
    SlotMap<Handle<GBuildBlockAchieve>, int> GetBuildEffects() const;

    AuraEffects Effects;
    BoardWatch _workers;
};

} // namespace Game::Trigger::Game

namespace Game::Trigger::Build {

/// A building's own aura, at work from its completion. Parameter: range, 0 for the cross; effects.
class TBP_S_BA_FW2 : public TriggerBuildBase {
public:
    ParamType Type() const override { return ParamType::P3; }
    std::string GetDes() override;
    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    void OnBuildUpdateWorker() override;

protected:
    void ClearBuff() { Effects.TakeBackAll(); }

private:
    BuildingSet GetEffectBuilds() const;

    int _rangeValue = 1;
    AuraEffects Effects;
    BoardWatch _board;
};

/// The same, but only while someone works in the building.
class TBP_S_BA_FW final : public TBP_S_BA_FW2, public IBuildEnableDisable {
public:
    void OnBuildStartTrigger() override;
    void OnBuildUpdateWorker() override;

private:
    void OnStateUpdateIbEnableActivator(MultiConditionActivator& activator, bool state);

    bool Enable = false;
};

} // namespace Game::Trigger::Build
