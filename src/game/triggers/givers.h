#pragma once

#include "game/mode/recipe_updates_processor.h"
#include "game/triggers/held_effects.h"
#include "game/triggers/trigger_build_base.h"

namespace cfg::data {
struct FoodRecipe;
}

namespace Game::Trigger::Build {

/// Base of the buildings' rules that hold attributes up, food stocks among them. Every row is attribute : value.
class AttributeGiver : public TriggerBuildBase {
public:
    void Validate() override;
    std::optional<std::string> CallTextMethod(std::string_view name) override;
    /// The icons of the dishes that its foods go into.
    std::string GetFoodsDependDes() const;

protected:
    std::vector<std::string> FoodKeys() const;
    void UpdateRecipesIfFood() const;

    HeldEffects Buffs;
};

/// Gives for as long as the building is complete.
class TB_S_AA final : public AttributeGiver {
public:
    std::string GetDes() override;
    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
};

/// Gives for each worker, times the building's attribute multiplier. Only food given this way has a food value.
class TBP_S_AA final : public AttributeGiver, public IBuildEnableDisable {
public:
    std::string GetDes() override;
    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    void OnBuildUpdateWorker() override;
    void OnBuildShuXingChanChuUpdate() override { OnBuildUpdateWorker(); }

private:
    float GetValue(int row) const;
    void OnStateUpdateIbEnableActivator(MultiConditionActivator& activator, bool state);
    void ClearBuff();

    bool Enable = false;
};

/// The kitchen. What it cooks and uses up is held as effects on the mode, which every recipe pass makes anew.
/// Parameter: portions per worker; recipes.
class TBP_S_FD final : public TriggerBuildBase, public IMRecipeUpdates, public IBuildEnableDisable {
public:
    /// One entry for each portion made.
    std::vector<std::string> Foods;

    std::string GetDes() override;
    void Validate() override;
    std::optional<std::string> CallTextMethod(std::string_view name) override;
    std::string GetFoodsDes() const;
    std::string GetFoodsDependDes() const;

    void OnBuildStartTrigger() override;
    void OnBuildEndTrigger() override;
    void OnBuildUpdateWorker() override;

    /// Kitchens with later recipes cook first.
    int GetWeight() override;
    void OnClearRecipes() override;
    bool OnMakeRecipes() override;

private:
    static int FoodCraftable(const cfg::data::FoodRecipe& row);
    void Cook(const cfg::data::FoodRecipe& row, int portions);

    HeldEffects Buffs;
};

} // namespace Game::Trigger::Build
