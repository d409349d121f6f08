/*
 * Works out which foods a run may use and which stocked foods descend from given ingredients,
 * keeps two derived effects on GJuMinUpdateXiaoLv up to date, and plays resource tips one at a
 * time. Edits of UnlockFoods end in OnUnlockFoodsChanged, so listeners and recipes follow the
 * record. TipsResource fills a queue that the ShowQueuedTips task empties, with _isRunTipsRes
 * keeping a second task from starting beside it.
 */
#include "config/config_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/mode/anim_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/recipe_updates_processor.h"
#include "gas/game/attr_lib.h"
#include "gas/game/attribute_sets.h"

namespace Game::Modes::Default {
namespace {

SlotMap<std::string, std::vector<std::string>> FoodsByIngredient()
{
    SlotMap<std::string, std::vector<std::string>> foods;
    for (const auto& recipe : Manager::GameTables().TBFoodRecipe.DataList) {
        // A recipe "A:2,B:1" for food F files F under both A and B. An item without a colon is
        // taken whole, because substr then gets npos as its length.
        for (const std::string& item : Engine::Split(recipe.Recipe, ","))
            foods[Engine::Trim(std::string_view(item).substr(0, item.find(':')))].push_back(recipe.Food);
    }
    return foods;
}

} // namespace

std::vector<std::string> GameModeDefault::GetAvailableFoods() const
{
    using namespace Manager::AttributeKeys;
    std::vector<std::string> foods{XiaoMai, ShuiGuo, Rou, Nai, Dan, MianBao};
    // The writer key only identifies who unlocked the food, so two writers that unlock the same
    // food make it appear twice here.
    for (const auto& [writer, food] : UnlockFoods)
        foods.push_back(food);
    return foods;
}

void GameModeDefault::AddUnlockFood(std::string_view key, std::string food)
{
    UnlockFoods.Add(key, std::move(food));
    OnUnlockFoodsChanged();
}

void GameModeDefault::RemoveUnlockFood(std::string_view key)
{
    UnlockFoods.Remove(key);
    OnUnlockFoodsChanged();
}

void GameModeDefault::OnUnlockFoodsChanged()
{
    Event::Bus().TriggerEvent<Event::UpdateUnlockFoods>();
    GetProcessor<MRecipeUpdatesProcessor>().UpdateRecipes();
}

// Follows recipes transitively: if A makes B and B makes C, asking for A can answer both B and C.
// The given ingredients are in the set from the start, so they are not answered themselves.
std::vector<std::string> GameModeDefault::GetAllFoodsDepend(const std::vector<std::string>& ingredients) const
{
    const auto foodsByIngredient = FoodsByIngredient();
    SlotSet<std::string> seen;
    for (const std::string& ingredient : ingredients)
        seen.Add(ingredient);

    // The set is its own queue: a walk also reaches what is added during it.
    std::vector<std::string> inStock;
    for (const std::string& key : seen) {
        for (const std::string& food : foodsByIngredient.GetOr(key)) {
            const AttributeBase* stock = Attribute()["G" + food];
            // Add has to stay first in this condition. A food that is out of stock must still
            // enter the set, or the foods made from it would not be reached.
            if (seen.Add(food) && stock && stock->CurrentValue() > 0)
                inStock.push_back(food);
        }
    }
    return inStock;
}

void GameModeDefault::OnGShiChangJuMinUpdateXiaoLvRegisterPostCurrentValueChange(AttributeBase& attribute,
                                                                                 float /*oldValue*/, float /*newValue*/)
{
    const EffectSpecRef share = ApplyCustomEffect(GAS::Runtime::GAttrLib::GJuMinUpdateXiaoLv, attribute.CurrentValue());
    // The exchange stores the new effect and hands back the previous one for removal, so one share
    // from this source remains however often the value changes.
    RemoveEffect(std::exchange(m_SyncGShiChangJuMinUpdateXiaoLvSpec, share));
}

void GameModeDefault::OnGCanTingUpdateJuMinUpdateXiaoLv(AttributeBase& /*attribute*/, float /*oldValue*/,
                                                        float /*newValue*/)
{
    const auto people = static_cast<float>(RenKo());
    // With 150 GShiWuZhi for 100 people the surplus is 50 percent and the effect is 25. A shortage
    // gives a negative surplus, which the max below turns into 0, and zero people skip the
    // division.
    const float surplusPercent = people > 0 ? Attribute().GShiWuZhi.CurrentValue() / people * 100 - 100 : 0;
    const EffectSpecRef share =
        ApplyCustomEffect(GAS::Runtime::GAttrLib::GJuMinUpdateXiaoLv, 0.5f * std::max(surplusPercent, 0.0f));
    RemoveEffect(std::exchange(m_SyncGCanTingJuMinUpdateXiaoLvSpec, share));
}

void GameModeDefault::TipsResource(Vec3 position, std::string_view key, int count)
{
    // A count of 3 becomes three tips of 1, and -2 becomes two tips of -1.
    for (int unit = 0; unit < std::abs(count); ++unit) {
        if (_tipsResQueue.size() > Tools::AnimTools::MaxQueuedTips)
            return;
        _tipsResQueue.push_back({position, std::string(key), count > 0 ? 1 : -1});
    }
    if (!_isRunTipsRes)
        Spawn(CurrentLife(), ShowQueuedTips());
}

Task<> GameModeDefault::ShowQueuedTips()
{
    _isRunTipsRes = true;
    // The queue is tested again after each wait, so tips that arrive meanwhile are shown by this
    // same task.
    while (!_tipsResQueue.empty()) {
        if (!EffectRoot)
            co_return;
        const ResourceTip tip = std::move(_tipsResQueue.front());
        _tipsResQueue.pop_front();
        // The wait depends on how many tips are still queued, and a tip that could not be shown
        // costs no wait.
        if (Tools::AnimTools::ShowResourceTip(*EffectRoot, tip.Position, tip.Key, tip.Value, false))
            co_await Delay(Tools::AnimTools::QueuedTipGap(_tipsResQueue.size()));
    }
    _isRunTipsRes = false;
}

} // namespace Game::Modes::Default
