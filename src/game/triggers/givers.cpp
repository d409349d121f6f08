/*
 * Building triggers that supply attributes or dishes: one gives fixed amounts, one scales them by
 * its workers, and one turns food stock into dishes up to a limit set by its workers. What they
 * give is held in Buffs, to be taken back when the numbers change or the building ends. Because
 * dishes are made from food stock, triggers that give food also call UpdateRecipes after each
 * change to their gifts.
 */
#include "game/triggers/givers.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/kind_support.h"
#include "gas/game/gas_tools.h"

#include <fmt/core.h>

namespace Game::Trigger::Build {
namespace {

constexpr int RecipeRow = 1;

const cfg::data::FoodRecipe& RecipeOf(std::string_view food)
{
    return Manager::GameTables().TBFoodRecipe[food];
}

std::string DishIcons(Modes::Default::GameModeDefault& mode, const std::vector<std::string>& foods)
{
    std::string icons;
    for (const std::string& dish : mode.GetAllFoodsDepend(foods))
        icons += SpriteTag(dish);
    return icons;
}

} // namespace

// The results are discarded; the calls are made so that the cells behind the text and the food
// list are read once up front.
void AttributeGiver::Validate()
{
    GetDes();
    FoodKeys();
}

std::optional<std::string> AttributeGiver::CallTextMethod(std::string_view name)
{
    return name == "GetFoodsDependDes" ? GetFoodsDependDes() : TriggerBuildBase::CallTextMethod(name);
}

std::string AttributeGiver::GetFoodsDependDes() const
{
    return DishIcons(Mode(), FoodKeys());
}

std::vector<std::string> AttributeGiver::FoodKeys() const
{
    std::vector<std::string> foods;
    for (int row = 0; row < Grid().Rows(); ++row) {
        if (IsFoodAttribute(GetP2DString(row, 0)))
            foods.push_back(GetP2DString(row, 0));
    }
    return foods;
}

// Does nothing without a running mode or when no row gives food, so other attributes don't set off
// a new round of cooking.
void AttributeGiver::UpdateRecipesIfFood() const
{
    if (FindMode() && !FoodKeys().empty())
        UpdateRecipes();
}

std::string TB_S_AA::GetDes()
{
    std::vector<std::string> gifts;
    for (int row = 0; row < Grid().Rows(); ++row) {
        const std::string& key = GetP2DString(row, 0);
        const float value = GetP2DFloat(row, 1);
        // The two caps are shown with the icon of what they limit, followed by the word for upper
        // limit.
        if (key == Manager::AttributeKeys::JuMinMax)
            gifts.push_back(AmountText(value, "RenKo") + "上限");
        else if (key == Manager::AttributeKeys::ShiBingMax)
            gifts.push_back(AmountText(value, "ShiBing") + "上限");
        else
            gifts.push_back(AmountText(value, key));
    }
    return "提供" + Engine::Join(gifts, "，");
}

void TB_S_AA::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    // A second start without an end in between would otherwise stack the gifts.
    Buffs.TakeBack();
    for (int row = 0; row < Grid().Rows(); ++row)
        Buffs.Hold(GasTools::GApplyGameplayEffect(*Build, GetP2DString(row, 0), GetP2DFloat(row, 1), CustomFrontName));
    UpdateRecipesIfFood();
}

void TB_S_AA::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    Buffs.TakeBack();
    UpdateRecipesIfFood();
}

// Scales the configured amount by workers and the building's output factor, rounding down: 3 per
// worker, 3 workers and a factor of 1.5 give floor(13.5) = 13. Food never falls below 1, even with
// no workers. Without a building the factor is 1, so the text can still be made.
float TBP_S_AA::GetValue(int row) const
{
    const float multiplier = Build ? Build->ShuXingChanChu() : 1;
    const float value = std::floor(multiplier * static_cast<float>(GetP2DInt(row, 1) * Workers()));
    return IsFoodAttribute(GetP2DString(row, 0)) ? std::max(value, 1.0f) : value;
}

std::string TBP_S_AA::GetDes()
{
    std::vector<std::string> gifts;
    for (int row = 0; row < Grid().Rows(); ++row)
        gifts.push_back(AmountText(GetValue(row), GetP2DString(row, 0)));
    return "提供" + Engine::Join(gifts, "，");
}

void TBP_S_AA::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    IbEnableActivator = std::make_shared<MultiConditionActivator>();
    IbEnableActivator->AddStateUpdate({this, &TBP_S_AA::OnStateUpdateIbEnableActivator});
    // Having at least one worker is the condition; its changes arrive in
    // OnStateUpdateIbEnableActivator, which sets Enable.
    IbEnableActivator->AddCondition({this, [this] { return Workers() > 0; }}, IBuildEnableEnum::No_JuMinWorker);
    OnBuildUpdateWorker();
}

void TBP_S_AA::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    ClearBuff();
}

// Replaces all gifts with ones for the present number of workers. An incomplete or disabled
// building is left as it is, since ClearBuff has the task of removing gifts.
void TBP_S_AA::OnBuildUpdateWorker()
{
    if (!IsBuildingComplete() || !Enable)
        return;
    Buffs.TakeBack();
    for (int row = 0; row < Grid().Rows(); ++row) {
        const cfg::data::Attribute& attribute = AttributeRow(GetP2DString(row, 0));
        const int role = attribute.AttributeRole;
        // Rows whose attribute belongs to any other role are passed over and give nothing.
        if (role != 0 && role != 1)
            continue;
        const float value = GetValue(row);
        Buffs.Apply(GetASCRole(role),
                    IsFoodAttribute(attribute.Key)
                        ? GasTools::GetShiWuEffectInfinite(attribute.Key, Engine::ToInt(value), false)
                        : GasTools::GetEffectCustom(role, attribute.Key, value, true, CustomFrontName));
    }
    UpdateRecipesIfFood();
}

void TBP_S_AA::OnStateUpdateIbEnableActivator(MultiConditionActivator&, bool state)
{
    // Enable must be set before OnBuildUpdateWorker, which returns at once while it is false. A
    // repeated true changes nothing here; a new worker count comes in through OnBuildUpdateWorker
    // itself.
    const bool wasEnabled = std::exchange(Enable, state);
    if (!state)
        ClearBuff();
    else if (!wasEnabled)
        OnBuildUpdateWorker();
}

void TBP_S_AA::ClearBuff()
{
    Buffs.TakeBack();
    UpdateRecipesIfFood();
}

std::string TBP_S_FD::GetDes()
{
    std::string text = "可制作菜谱:";
    for (const std::string& key : GetP2DArray(RecipeRow))
        text += " " + SpriteTag(RecipeOf(key).Food);
    return text;
}

void TBP_S_FD::Validate()
{
    GetP2DInt(0, 0);
    GetDes();
}

std::optional<std::string> TBP_S_FD::CallTextMethod(std::string_view name)
{
    if (name == "GetFoodsDes")
        return GetFoodsDes();
    return name == "GetFoodsDependDes" ? GetFoodsDependDes() : TriggerBuildBase::CallTextMethod(name);
}

// Foods has one entry per portion, so equal entries are counted together: two of one dish and one
// of another show as 2 and 1.
std::string TBP_S_FD::GetFoodsDes() const
{
    SlotMap<std::string, int> portions;
    for (const std::string& food : Foods)
        ++portions[food];
    std::string text;
    for (const auto& [food, count] : portions)
        text += fmt::format("{0} {1}", count, SpriteTag(food));
    return text;
}

std::string TBP_S_FD::GetFoodsDependDes() const
{
    return DishIcons(Mode(), GetP2DArray(RecipeRow));
}

void TBP_S_FD::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    IbEnableActivator = std::make_shared<MultiConditionActivator>();
    IbEnableActivator->AddCondition({this, [this] { return Workers() > 0; }}, IBuildEnableEnum::No_JuMinWorker);
    // Queued before the update, so that this building already takes part in it.
    Mode().GetProcessor<MRecipeUpdatesProcessor>("single").Enqueue(*this);
    UpdateRecipes();
}

void TBP_S_FD::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    // The mode may already be gone when the building ends. Leaving the queue comes before the
    // update, so that this building is no longer counted in.
    if (auto* mode = FindMode())
        mode->GetProcessor<MRecipeUpdatesProcessor>("single").Dequeue(*this);
    UpdateRecipes();
    IbEnableActivator.reset();
}

void TBP_S_FD::OnBuildUpdateWorker()
{
    UpdateRecipes();
}

// The weight is the highest table position among this building's recipes: positions 2 and 5 give
// 5. It is found by pointer distance, so RecipeOf must return a reference into DataList itself.
// With no recipes it stays at the lowest int.
int TBP_S_FD::GetWeight()
{
    const auto& rows = Manager::GameTables().TBFoodRecipe.DataList;
    int weight = std::numeric_limits<int>::min();
    for (const std::string& key : GetP2DArray(RecipeRow))
        weight = std::max(weight, static_cast<int>(&RecipeOf(key) - rows.data()));
    return weight;
}

// Effects and the dish list go together: Foods measures used capacity, so stale entries would
// block new cooking.
void TBP_S_FD::OnClearRecipes()
{
    Buffs.TakeBack();
    Foods.clear();
}

// Cooks in the order of the recipe row, so earlier recipes get first call on stock and capacity.
// Returns whether this call made anything. Portions from earlier calls still count: 3 per worker
// with 2 workers allows 6, and with 4 in Foods just 2 more fit.
bool TBP_S_FD::OnMakeRecipes()
{
    if (!IsBuildingComplete())
        return false;
    const std::size_t madeBefore = Foods.size();
    const int capacity = GetP2DInt(0, 0) * Workers();
    const auto available = Mode().GetAvailableFoods();
    for (const std::string& key : GetP2DArray(RecipeRow)) {
        const cfg::data::FoodRecipe& row = RecipeOf(key);
        if (!::Tools::Has(available, row.Food))
            continue;
        if (const int portions = std::min(FoodCraftable(row), capacity - static_cast<int>(Foods.size())); portions > 0)
            Cook(row, portions);
    }
    return Foods.size() > madeBefore;
}

// Ingredients are charged for all portions together: 3 portions of a dish that needs 2 of
// something use 6. Foods then grows by one entry per portion, which OnMakeRecipes relies on for
// its capacity.
void TBP_S_FD::Cook(const cfg::data::FoodRecipe& row, int portions)
{
    const auto ingredients = Ingredients(row.Recipe);
    for (auto used = ingredients.rbegin(); used != ingredients.rend(); ++used)
        Buffs.Apply(*Mode().ASC, GasTools::GetShiWuEffectInfinite(used->first, portions * used->second, true));
    Buffs.Apply(*Mode().ASC, GasTools::GetShiWuEffectInfinite(row.Food, portions, false));
    Foods.insert(Foods.end(), portions, row.Food);
}

// The scarcest ingredient decides: a stock of 7 at 2 each allows 3 portions, a stock of 5 at 1
// each allows 5, so the result is 3. A recipe without ingredients yields the largest int, and the
// caller's capacity is then the limit.
int TBP_S_FD::FoodCraftable(const cfg::data::FoodRecipe& row)
{
    int portions = std::numeric_limits<int>::max();
    for (const auto& [food, count] : Ingredients(row.Recipe))
        portions = std::min(portions, Engine::FloorToInt(FoodStock(food) / static_cast<float>(count)));
    return portions;
}

} // namespace Game::Trigger::Build
