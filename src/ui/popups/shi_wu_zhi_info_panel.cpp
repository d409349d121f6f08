/*
 * Presents the food supply as a snapshot. OnShow reads the food value once and hands it to
 * ShowSupply and ShowFarming, so that all their ratios rest on the same number, while ListFoods
 * reads the stock of each food itself and rebuilds the list. The layout is rebuilt last, when all
 * texts and lines are in place.
 */
#include "ui/popups/shi_wu_zhi_info_panel.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/computed_bonuses.h"
#include "game/triggers/kind_support.h"
#include "gas/game/attribute_sets.h"

#include <fmt/format.h>

namespace UI::Panels {
namespace {

using Engine::FixedText;
using Engine::FloatText;
using Game::Trigger::FoodStock;
using Game::Trigger::SpriteTag;

/// 0 when there is nobody to share among.
float PerHead(float amount, int heads)
{
    // The count may also be one of fields, as in ShowFarming. A count of 0 is normal early in a
    // run and must not reach the division.
    return heads > 0 ? amount / static_cast<float>(heads) : 0;
}

// Rounds towards the lower number, so 133.7 becomes 133 and -0.5 becomes -1.
std::string Floored(float value)
{
    return FloatText(std::floor(value));
}

// The leading space lets callers string several portions together without adding separators.
std::string Portions(float amount, std::string_view food)
{
    return fmt::format(" {} {}", FloatText(amount), SpriteTag(food));
}

// Multiplies the stock by the food value of one unit: 3 units worth 2 each yield 6.
std::string Yield(float stock, std::string_view food)
{
    const auto value = static_cast<float>(Manager::GameTables().TBShiWuValues[food].Value);
    return fmt::format(R"( → {}<sprite name="ShiWuZhi">)", FloatText(stock * value));
}

} // namespace

void ShiWuZhiInfoPanel::OnInitialized()
{
    CloseButton->Clicked += {this, &ShiWuZhiInfoPanel::Hide};
}

void ShiWuZhiInfoPanel::OnShow()
{
    PanelBase::OnShow();
    const float foodValue = GameModeDefault::Running().Attribute().GShiWuZhi.CurrentValue();
    ShowSupply(foodValue);
    ShowFarming(foodValue);
    ListFoods();
    // Has to follow the three steps above, since the new texts and list lines change the sizes
    // that the layout works from.
    RectTransform::Of(Node()).RebuildLayout();
}

void ShiWuZhiInfoPanel::ShowSupply(float foodValue)
{
    GameModeDefault& mode = GameModeDefault::Running();
    // 150 food for 100 people gives 150; a population of 0 gives 0 rather than a division by zero.
    const float percent = PerHead(foodValue, mode.RenKo()) * 100;
    Text01->SetText(fmt::format(R"(总食物 <sprite name="ShiWuZhi">:{})", FloatText(foodValue)));
    Text02->SetText(fmt::format(R"(总人口 <sprite name="RenKo">:{})", mode.RenKo()));
    Text03->SetText(fmt::format("食物/人口:<color=#58611B>{}%</color>", FloatText(percent)));

    // The result after the equals sign is the trigger's own Value, not a calculation made here;
    // the factor and the percentage before it only explain it. Without the trigger the result
    // reads 0.
    const auto* satisfaction = mode.GetDefaultTrigger<Game::Trigger::Game::G_GGE_ShiWuManZuBeiLv>();
    std::string bonus = fmt::format("提供{}×(<color=#58611B>{}%</color>-100%)={}% 攻击力加成。",
                                    FloatText(mode.Attribute().GShiWuManZuBeiLv.CurrentValue()), Floored(percent),
                                    Floored(satisfaction ? satisfaction->Value : 0));
    // In battle the attack bonus fixed at its start is added on a second line, because the figure
    // above may have moved on since then.
    if (RunTools::IsCycleIn(DBattleStageProcedure::Procedure::战斗中)) {
        bonus += fmt::format("\n战斗中，加成锁定为开战时的 {}% (含舒适军营)", Floored(RunTools::Troops().AttackPct));
    }
    Text04->SetText(bonus);
}

void ShiWuZhiInfoPanel::ShowFarming(float foodValue)
{
    // Every block of farmland counts as a field, but only those that are a GBuildBlockBuilder can
    // add farmers. Both efficiencies divide the whole food value, whatever its source: with 12
    // food and three fields holding 2, 2 and 0 workers, a farmer yields 3.00 and a field 4.00.
    const auto farmland =
        GameModeDefault::Running().GetTbBuildByGBuildBlockByClassifiedsId({Manager::BuildClassifiedsEnum::农业用地});
    const int fields = static_cast<int>(farmland.size());
    int farmers = 0;
    for (const GBuildBlockBase* field : farmland) {
        if (const auto* workplace = dynamic_cast<const GBuildBlockBuilder*>(field))
            farmers += workplace->JuMinWorker();
    }
    Text05->SetText(fmt::format("农民数量:{}", farmers));
    Text06->SetText(fmt::format("农业用地:{}", fields));
    Text07->SetText(
        fmt::format(R"(农民效率:{}<sprite name="ShiWuZhi">/农民)", FixedText(PerHead(foodValue, farmers), 2)));
    Text08->SetText(
        fmt::format(R"(农田效率:{}<sprite name="ShiWuZhi">/农田)", FixedText(PerHead(foodValue, fields), 2)));
}

void ShiWuZhiInfoPanel::ListFoods()
{
    const cfg::Tables& tables = Manager::GameTables();
    // Lines from the last showing go first, or each showing would add the list again.
    RightContent->DestroyChildren();

    // Dishes with a recipe are listed in this pass and the remaining foods in the next, which
    // skips whatever has a recipe so that no food appears twice. Both passes leave out foods with
    // no stock.
    for (const auto& dish : tables.TBFoodRecipe.DataList) {
        const float stock = FoodStock(dish.Food);
        if (stock <= 0)
            continue;
        std::string ingredients;
        // Ingredients are scaled to the whole stock: 4 portions of a dish that takes 2 and 1 show
        // 8 and 4.
        for (const auto& [ingredient, count] : Game::Trigger::Ingredients(dish.Recipe))
            ingredients += Portions(stock * static_cast<float>(count), ingredient);
        AddLine(fmt::format("{} → ({} ){}", Portions(stock, dish.Food), ingredients, Yield(stock, dish.Food)));
    }

    for (const auto& row : tables.TBAttribute.DataList) {
        if (!Game::Trigger::IsFoodAttribute(row.Key) || tables.TBFoodRecipe.GetOrDefault(row.Key))
            continue;
        if (const float stock = FoodStock(row.Key); stock > 0)
            AddLine(Portions(stock, row.Key) + Yield(stock, row.Key));
    }
}

void ShiWuZhiInfoPanel::AddLine(std::string_view text)
{
    FoodTemplate->Instantiate(RightContent.Get()).GetComponentInChildren<Label>()->SetText(text);
}

} // namespace UI::Panels
