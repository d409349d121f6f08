/*
 * Gives trigger rules their shared table lookups, parameter checks and description texts. The
 * checks return nothing and report bad input by throwing. An edit of another trigger is read by
 * `ReadEdit` into a value that points at its building's table row, and `RequireEditable` then
 * follows that value to the number it names.
 */
#include "game/triggers/kind_support.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/recipe_updates_processor.h"
#include "game/triggers/trigger_factory.h"
#include "gas/game/attribute_sets.h"

#include <fmt/core.h>

namespace Game::Trigger {

const cfg::data::Build& BuildRow(std::string_view key)
{
    return Manager::GameTables().TBBuild[key];
}

const cfg::data::Attribute& AttributeRow(std::string_view key)
{
    return Manager::GameTables().TBAttribute[key];
}

void RequireBuildKeys(const std::vector<std::string>& keys)
{
    // The row itself is dropped; the lookup is made for its throw on an unknown key.
    for (const std::string& key : keys)
        BuildRow(key);
}

void RequireResourceKey(std::string_view key)
{
    Manager::GameTables().TBResource.Get(key);
}

void RequireAdjacency(std::string_view kind)
{
    if (kind != "Cross" && kind != "Square")
        throw Engine::FormatError(fmt::format("'{}' is neither Cross nor Square", kind));
}

bool IsFoodAttribute(std::string_view key)
{
    return AttributeRow(key).AttributeType == 1;
}

float FoodStock(std::string_view food)
{
    // The stock of a food "Rice" is the attribute "GRice"; a key without such an attribute is
    // refused rather than read as zero.
    const auto* stock = GameModeDefault::Running().Attribute()[fmt::format("G{}", food)];
    if (!stock)
        throw Engine::KeyNotFoundError(fmt::format("'{}' is no food", food));
    return stock->CurrentValue();
}

void UpdateRecipes()
{
    if (auto* mode = GameModeDefault::Current())
        mode->GetProcessor<MRecipeUpdatesProcessor>("single").UpdateRecipes();
}

std::vector<std::pair<std::string, int>> Ingredients(std::string_view recipe)
{
    std::vector<std::pair<std::string, int>> ingredients;
    // Only the first row counts: "A:2,B:3" gives (A, 2) and (B, 3), and a text that yields no grid
    // gives an empty list.
    if (const auto grid = TriggerBase::To3D(recipe)) {
        for (int group = 0; group < grid->Groups(); ++group)
            ingredients.emplace_back(grid->At(0, group, 0), Engine::ParseInt(grid->At(0, group, 1)));
    }
    return ingredients;
}

BuildTriggerValue ReadEdit(const TriggerBase& trigger, int firstRow)
{
    const int cellRow = firstRow + 2;
    // With `firstRow` 0, "House;1;2:0;5" means trigger 1 of House, X 2, Y 0, Z -1 and an added
    // value of 5.
    return {.Build = &BuildRow(trigger.GetP2DString(firstRow, 0)),
            .Index = trigger.GetP2DInt(firstRow + 1, 0),
            .X = trigger.GetP2DInt(cellRow, 0),
            .Y = trigger.GetP2DInt(cellRow, 1),
            .Z = trigger.GetP2DArray(cellRow).size() > 2 ? trigger.GetP2DInt(cellRow, 2) : -1,
            .Value = trigger.GetP2DFloat(firstRow + 3, 0)};
}

void RequireEditable(const BuildTriggerValue& edit)
{
    // The number is read only to see that it is there, from whichever grid the edited trigger
    // uses; Z matters for the deep one alone.
    const auto edited = TriggerFactory::GetTrigger(edit.Build->TriggerKey, edit.Build->TriggerValue).at(edit.Index);
    if (edited->Param3D)
        edited->GetP3DFloat(edit.X, edit.Y, edit.Z);
    else
        edited->GetP2DFloat(edit.X, edit.Y);
}

std::string SpriteTag(std::string_view key)
{
    return fmt::format(R"(<sprite name="{}">)", key);
}

std::string AmountText(float amount, std::string_view key)
{
    return Engine::FloatText(amount) + SpriteTag(key);
}

std::string AttributeText(float value, std::string_view attributeKey)
{
    const cfg::data::Attribute& attribute = AttributeRow(attributeKey);
    return fmt::format("{0}{1}{2}", Engine::FloatText(value), attribute.IsPct ? "%" : "", attribute.Name);
}

} // namespace Game::Trigger
