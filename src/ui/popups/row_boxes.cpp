/*
 * Fills the boxes for a kind of building, a technology and a food with texts and sprites drawn
 * from the config tables. Each RefreshInfo sets its widgets once and keeps no reference to its
 * subject. The building box also asks the running mode for its neighbour rules, so it can only be
 * filled during a run.
 */
#include "ui/popups/row_boxes.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/kind_support.h"
#include "ui/common/sprites.h"
#include "ui/descriptions/descriptions.h"

#include <fmt/format.h>

namespace UI::Panels {
namespace {

using Game::Trigger::SpriteTag;
using Manager::GameTables;

/// Each group goes by the name of its first building.
std::string NeighbourNames(const std::vector<GameModeDefault::PlaceAllInfo::Group>& groups)
{
    std::vector<std::string> names;
    for (const auto& group : groups) {
        // Calling front() on an empty group would be undefined, so such a group is left out: {{a,
        // b}, {}, {c}} gives the names of a and c.
        if (!group.empty())
            names.push_back(Descriptions::Stressed(GameTables().TBBuild[group.front()].Name));
    }
    return Engine::Join(names, "，");
}

std::string PlacementRule(const cfg::data::Build& build)
{
    // Missing rules and an empty All both mean free placement. Cross is looked at next, and Square
    // supplies the text only when Cross is empty.
    const auto* rules = GameModeDefault::Running().GetAdjacentBuilds(&build);
    if (!rules || rules->All.empty())
        return "可建设在任意位置。";
    if (!rules->Cross.empty())
        return "需要在" + NeighbourNames(rules->Cross) + "相邻";
    return "需要与" + NeighbourNames(rules->Square) + "3×3范围内";
}

std::string RecipeText(std::string_view food)
{
    // Null stands for a food without a recipe. Otherwise count and icon alternate without
    // separators, so 2 of one ingredient and 1 of another read as 2, icon, 1, icon.
    const auto* recipe = GameTables().TBFoodRecipe.GetOrDefault(food);
    if (!recipe)
        return "无需合成。";
    std::string text = "合成配方：（";
    for (const auto& [ingredient, count] : Game::Trigger::Ingredients(recipe->Recipe))
        text += fmt::format("{}{}", count, SpriteTag(ingredient));
    return text + "）";
}

} // namespace

void PBuildDesUI::RefreshInfo(const cfg::data::Build& build)
{
    // The cast comes before the division so that part weeks survive to the one decimal shown: were
    // a week 4 units long, a BuildTime of 10 would show as 2.5.
    const float weeks = static_cast<float>(build.BuildTime) / GameTools::WeeklyTime;
    Title->SetText(build.Name);
    Picture->SetSprite(Sprites::OfBuilding(build));
    LeftDes->SetText(Descriptions::Of(build));
    WeeklyDes->SetText(fmt::format("建造需{}周", Engine::FixedText(weeks, 1)));
    RenKoDes->SetText(build.MaxPopulation > 0 ? fmt::format("需{} {}", build.MaxPopulation, SpriteTag("JuMinWorker"))
                                              : "");
    RightDes->SetText(PlacementRule(build));
}

void PKeJiDesUI::RefreshInfo(const cfg::data::Techs& tech)
{
    Title->SetText(tech.Name);
    Picture->SetSprite(Sprites::OfIcon(tech.Icon));
    TextDes->SetText(Descriptions::Of(tech));
}

// One key serves as attribute key, icon name, sprite tag and food value key, so a new food has to
// use the same key in all of these places. Only the recipe is optional.
void PShiWuDesUI::RefreshInfo(std::string_view key)
{
    Title->SetText(GameTables().TBAttribute[key].Name);
    Picture->SetSprite(Sprites::Load("Icon", key));
    LeftDes->SetText(fmt::format("{}提供{}食物值。", SpriteTag(key), GameTables().TBShiWuValues[key].Value));
    RightDes->SetText(RecipeText(key));
}

} // namespace UI::Panels
