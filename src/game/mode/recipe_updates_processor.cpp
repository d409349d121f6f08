/*
 * Keeps kitchens sorted by falling weight and replans them by withdrawing everything before
 * anything is produced again.
 */
#include "game/mode/recipe_updates_processor.h"

void MRecipeUpdatesProcessor::Enqueue(IMRecipeUpdates& recipe)
{
    if (std::ranges::any_of(weightedRecipes, [&](const WeightedRecipe& entry) { return entry.Recipe == &recipe; }))
        return;
    const int weight = recipe.GetWeight();
    const auto isLighter = [&](const WeightedRecipe& entry) { return entry.Weight < weight; };
    // Goes before the first lighter entry, or at the end: a new 3 among 5, 3, 1 lands between 3
    // and 1.
    weightedRecipes.insert(std::ranges::find_if(weightedRecipes, isLighter), {weight, recipe});
}

void MRecipeUpdatesProcessor::Dequeue(IMRecipeUpdates& recipe)
{
    recipe.OnClearRecipes();
    // Entries whose recipe no longer exists are dropped along the way.
    std::erase_if(weightedRecipes,
                  [&](const WeightedRecipe& entry) { return !entry.Recipe || entry.Recipe == &recipe; });
}

void MRecipeUpdatesProcessor::UpdateRecipes()
{
    // By index: a change of stock can start or stop a kitchen.
    for (std::size_t i = 0; i < weightedRecipes.size(); ++i) {
        if (IMRecipeUpdates* recipe = weightedRecipes[i].Recipe.Get())
            recipe->OnClearRecipes();
    }
    // Ends only after a full pass without output, so OnMakeRecipes must eventually answer false.
    for (bool hasProduced = true; hasProduced;) {
        hasProduced = false;
        for (std::size_t i = 0; i < weightedRecipes.size(); ++i) {
            if (IMRecipeUpdates* recipe = weightedRecipes[i].Recipe.Get(); recipe && recipe->OnMakeRecipes())
                hasProduced = true;
        }
    }
}
