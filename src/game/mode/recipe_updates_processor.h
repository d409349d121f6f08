#pragma once

#include "game/mode/game_mode_base.h"

/// A kitchen's part in the planning of what is cooked. Implement it on an `Engine::Object`.
class IMRecipeUpdates {
public:
    virtual ~IMRecipeUpdates() = default;

    /// Its priority, read once when it is registered.
    virtual int GetWeight() = 0;
    /// Withdraws all that it produces and consumes.
    virtual void OnClearRecipes() = 0;
    /// Produces what the stocks allow; answers whether that was anything.
    virtual bool OnMakeRecipes() = 0;
};

/// Plans all kitchens together, the heaviest first, so that one can cook with what another has made.
/// Reach it as `GetProcessor<MRecipeUpdatesProcessor>()` of the mode.
class MRecipeUpdatesProcessor final : public Game::Modes::IModeProcessors {
public:
    /// Equal weights keep the order in which they came. A recipe is never registered twice.
    void Enqueue(IMRecipeUpdates& recipe);
    void Dequeue(IMRecipeUpdates& recipe);
    /// Clears all recipes, then lets them produce in passes until none has anything to add.
    void UpdateRecipes();

private:
    struct WeightedRecipe {
        int Weight;
        Handle<IMRecipeUpdates> Recipe;
    };

    std::vector<WeightedRecipe> weightedRecipes;
};
