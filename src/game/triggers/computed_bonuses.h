#pragma once

#include "game/triggers/board_watch.h"
#include "game/triggers/build_trigger_value.h"
#include "game/triggers/held_effects.h"
#include "game/triggers/trigger_base.h"

class GBuildBlockAchieve;
class GBuildBlockBase;

namespace Game::Trigger::Game {

/// The field survey (ShiDi KaoCha): the neighbours of certain buildings weight the technology draw toward their own
/// class. Parameter: building keys; weight per neighbour.
class TG_S_S_ShiDiKaoCha final : public TriggerGameBase {
public:
    /// What each surveying building has collected, by class (0 living, 1 production, 2 military).
    SlotMap<Handle<GBuildBlockBase>, SlotMap<int, int>> CacheBuildWeight;

    void Validate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateAttribute();
    SlotMap<int, int> GetWeights();

    HeldEffects _specs;
    BoardWatch _board;
};

/// Food beyond the population's needs (ShiWu ManZu) raises the attributes of row 0.
class G_GGE_ShiWuManZuBeiLv final : public TriggerGameBase {
public:
    /// The bonus last computed.
    float Value = 0;

    void Validate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::array<GAS::Runtime::AttributeBase*, 4> Inputs();
    void OnInputChanged(GAS::Runtime::AttributeBase&, float, float);
    void OnUpdateAttribute();

    HeldEffects _specs;
};

/// Edits a trigger of those buildings that stand within the eight tiles around a given kind of building.
/// Parameter: neighbour keys; building key; trigger index; X : Y [: Z]; added value.
class TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square final : public TriggerGameBase {
public:
    void Validate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Buildings = SlotSet<Handle<GBuildBlockAchieve>>;

    void OnUpdateAttribute();
    Buildings GetEffectBuilds() const;
    std::string EditKey() const;

    Buildings Effects;
    BuildTriggerValue EditValue;
    std::vector<std::string> Needs1;
    std::string Needs2;
    BoardWatch _board;
};

} // namespace Game::Trigger::Game
