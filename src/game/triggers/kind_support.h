#pragma once

#include "game/triggers/build_trigger_value.h"

#include <string>
#include <vector>

class TriggerBase;

namespace Tools::GasTools {
}

namespace cfg::data {
struct Attribute;
}

/// What several kinds of trigger need in order to read and to describe their parameters.
namespace Game::Trigger {

namespace GasTools = ::Tools::GasTools;

/// The front of the names of custom (ZiDingYi) effects.
inline constexpr char CustomFrontName[] = "自定义";

/// These throw for an unknown key.
const cfg::data::Build& BuildRow(std::string_view key);
const cfg::data::Attribute& AttributeRow(std::string_view key);
void RequireBuildKeys(const std::vector<std::string>& keys);
void RequireResourceKey(std::string_view key);
void RequireAdjacency(std::string_view kind);

bool IsFoodAttribute(std::string_view key);
/// The mode's stock of a food.
float FoodStock(std::string_view food);
/// Has the kitchens plan anew, if a game is running.
void UpdateRecipes();

/// The pairs of a recipe text, "food:count,food:count".
std::vector<std::pair<std::string, int>> Ingredients(std::string_view recipe);

/// Reads four rows from `firstRow` on: building key; trigger index; X : Y [: Z]; added value.
BuildTriggerValue ReadEdit(const TriggerBase& trigger, int firstRow);
/// Throws unless the edit names a number in its building's parameters.
void RequireEditable(const BuildTriggerValue& edit);

std::string SpriteTag(std::string_view key);
/// The amount followed by the icon.
std::string AmountText(float amount, std::string_view key);
/// "10%产出效率".
std::string AttributeText(float value, std::string_view attributeKey);

} // namespace Game::Trigger
