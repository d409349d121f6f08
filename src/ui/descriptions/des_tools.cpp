/*
 * Fills the bracket and brace tokens of descriptions with values from a building, its triggers,
 * its effects and the running mode. Most passes go through Expand, which splits a token into Items
 * and puts the text from a callback in its place. Passes run one after another on the whole text,
 * so one may emit tokens for a later one; GetAscDes relies on this order.
 */
#include "ui/descriptions/des_tools.h"

#include "config/research_records.h"
#include "engine/core/errors.h"
#include "engine/core/number_text.h"
#include "engine/core/regex.h"
#include "engine/core/strings.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "ui/descriptions/arrow_effects.h"
#include "ui/descriptions/string_tool.h"

#include <fmt/format.h>

namespace Tools::DesTools {
namespace {

using GAS::Runtime::AbilitySystemComponent;
using Velmor::Tools::StringTool::ReplaceAnyFormat;

/// The comma-separated items within a token.
class Items {
public:
    // The comma is the separator, so no item can contain one itself.
    explicit Items(std::string_view inner) : _items(Engine::Split(inner, ",")) {}

    /// Empty when the token has no such item.
    std::string Text(std::size_t index) const { return index < _items.size() ? _items[index] : ""; }
    int Number(std::size_t index) const { return Engine::ParseInt(Text(index)); }

private:
    std::vector<std::string> _items;
};

/// One pass over the tokens that begin with `start` and end with a bracket.
void Expand(std::string& text, std::string_view start, const std::function<std::string(const Items&)>& fill)
{
    text = ReplaceAnyFormat(text, [&](std::string_view inner) { return fill(Items(inner)); }, {start, "]"});
}

/// A line for each technology that can leave an effect on a building.
std::string TechTokens()
{
    // The result is itself made of tokens, which the later passes of GetAscDes resolve against the
    // building. For an effect 铁镐 of magnitude 20, its token becomes "<br>铁镐+20%产出"; without the
    // effect it vanishes, line break included.
    std::string tokens = "[GEValue:民宅扩建,<br>+][GEReplace:民宅扩建1,民宅扩建Ⅰ][GEReplace:民宅扩建2,民宅扩建Ⅱ]"
                         "[GEReplace:民宅扩建3,民宅扩建Ⅲ]"
                         "[GEValue:拥挤军营,<br>+][GEReplace:拥挤军营1,拥挤军营Ⅰ][GEReplace:拥挤军营2,拥挤军营Ⅱ]"
                         "[GEReplace:拥挤军营3,拥挤军营Ⅲ]"
                         "[GEValue:铁镐,<br>铁镐+,%产出]"
                         "[GEValue:铁锯,<br>铁锯+,%产出]"
                         "[GEValue:耐用补给,<br>耐用补给+,%产出]"
                         "[GEValue:施肥,<br>施肥+,%产出]"
                         "[GEValue:谷饲,<br>谷饲+,%产出]"
                         "[GEValue:产学研,<br>产学研+,%][GEReplace:产学研1,产学研Ⅰ][GEReplace:产学研2,产学研Ⅱ]["
                         "GEReplace:产学研3,产学研Ⅲ]";
    for (const ArrowEffect& arrow : ArrowEffects) {
        // The percentage is written in here because the mark on a workshop does not carry it. If
        // the library effect for 羽箭2 has 15, the token reads "[GEReplace:羽箭2,<br>羽箭+15%攻击]".
        tokens += fmt::format("[GEReplace:{},<br>{}+{}%攻击]", arrow.Name, arrow.Label,
                              Engine::FloatText(arrow.AttackPercent()));
    }
    return tokens + "[GEValue:神圣加成1,<br>神圣加成+,%产出]"
                    "[GEValue:神圣加成2,<br>神圣加成+,%产出]"
                    "[GEValue:神圣加成3,<br>神圣加成+,%产出]";
}

// Compares the full name, so 民宅扩建1 does not answer for 民宅扩建2.
bool HasEffect(const AbilitySystemComponent& asc, std::string_view name)
{
    return std::ranges::any_of(asc.GameplayEffectContainer().GameplayEffects(),
                               [&](const auto& spec) { return spec->GameplayEffect->GameplayEffectName == name; });
}

bool IsTechEnabled(std::string_view key)
{
    return Mode() && std::ranges::any_of(Mode()->TechEnables, [&](const auto* tech) { return tech->Key == key; });
}

// Item 0 is a regular expression for the effect's name, item 1 the text before the number and item
// 2 the text after it. The first matching effect wins and others are not added up. That effect
// needs at least one modifier, or at throws.
std::string EffectValue(const AbilitySystemComponent& asc, const Items& items)
{
    const Engine::Regex pattern(items.Text(0));
    for (const auto& spec : asc.GameplayEffectContainer().GameplayEffects()) {
        if (pattern.IsMatch(spec->GameplayEffect->GameplayEffectName))
            return items.Text(1) + Engine::FloatText(spec->Modifiers().at(0).ModiferMagnitude) + items.Text(2);
    }
    return {};
}

/// A token swallows the text in front of it when that is its first item, and otherwise just vanishes.
void ExpandFrontReplace(std::string& text)
{
    // The number tells tokens with different items apart. The bracket after the name, where a
    // token has a comma, keeps a placeholder from being taken for a token.
    const auto placeholder = [](std::size_t number) { return fmt::format("[FrontReplace][{}]", number); };
    std::vector<Items> tokens;
    // The first pass only stores the tokens and marks their places, because the callback sees a
    // token's inside but not the text in front of it.
    Expand(text, "[FrontReplace,", [&](const Items& items) {
        tokens.push_back(items);
        return placeholder(tokens.size() - 1);
    });
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "木材[FrontReplace,木材,石材]" has become "木材[FrontReplace][0]" and now turns into "石材". With
        // "铁" in front nothing matches here, and the next step removes the placeholder, leaving
        // "铁".
        text = Engine::ReplaceAll(text, tokens[i].Text(0) + placeholder(i), tokens[i].Text(1));
        text = Engine::ReplaceAll(text, placeholder(i), "");
    }
}

} // namespace

// Reads the first modifier of the library effect, so every effect listed in ArrowEffects must have
// one.
float ArrowEffect::AttackPercent() const
{
    return GasTools::GetGameplayEffect(Effect)->Modifiers.at(0).ModiferMagnitude;
}

GameModeDefault* Mode()
{
    return GameModeDefault::Current();
}

// Other passes emit "<br>" themselves, so this has to run after them for their breaks to become
// new lines too.
std::string ToDesEnd(std::string_view des)
{
    return Engine::ReplaceAll(des, "<br>", "\n");
}

std::string GetAttributeDes(const GBuildBlockAchieve& building, std::string_view des)
{
    const auto value = [&](std::string_view name) {
        // The text "{X}" looks up the attribute "BX" and shows its current value.
        const auto* attribute = building.Attribute()[fmt::format("B{}", name)];
        if (!attribute)
            throw Engine::DataError(fmt::format("a description names the unknown building attribute {}", name));
        return Engine::FloatText(attribute->CurrentValue());
    };
    return ReplaceAnyFormat(des, value, {"{", "}"});
}

std::string GetTriggerDes(const TriggerList& triggers, std::string_view des)
{
    const auto trigger = [&](const Items& items) -> TriggerBase& {
        // Item 0 of each trigger token is the zero-based position in the list; the further items
        // go to the trigger. "[TGet2DValues:0,1,2]" asks the first trigger for the value at 1 and
        // 2.
        const int index = items.Number(0);
        if (index < 0 || index >= std::ssize(triggers))
            throw Engine::DataError(fmt::format("there is no trigger {} for the description \"{}\"", index, des));
        return *triggers[index];
    };

    std::string text(des);
    // A description may bring in value tokens of its own, which the passes below then fill from
    // the same trigger list.
    Expand(text, "[TGetDes:", [&](const Items& items) { return trigger(items).GetDes(); });
    Expand(text, "[TGet2DValues:", [&](const Items& items) {
        return trigger(items).Get2DValues(items.Number(1), items.Number(2));
    });
    Expand(text, "[TGet3DValues:", [&](const Items& items) {
        return trigger(items).Get3DValues(items.Number(1), items.Number(2), items.Number(3));
    });
    // A method name that the trigger does not answer leaves an empty text, unlike a bad index,
    // which throws.
    Expand(text,
           "[TMethod:", [&](const Items& items) { return trigger(items).CallTextMethod(items.Text(1)).value_or(""); });
    return text;
}

std::string GetAscDes(const AbilitySystemComponent& asc, std::string_view des)
{
    std::string text(des);
    // Goes first, because its text consists of GEValue and GEReplace tokens that would otherwise
    // stay in the description.
    Expand(text, "[GETechDes", [](const Items&) { return TechTokens(); });
    Expand(text, "[GEReplace:", [&](const Items& items) { return HasEffect(asc, items.Text(0)) ? items.Text(1) : ""; });
    Expand(text, "[TechReplace:", [](const Items& items) { return IsTechEnabled(items.Text(0)) ? items.Text(1) : ""; });
    Expand(text, "[GEValue:", [&](const Items& items) { return EffectValue(asc, items); });
    // Goes last, so that it compares against the text which the other tokens have left in front of
    // it.
    ExpandFrontReplace(text);
    return text;
}

std::string GetBZDes(std::string_view des)
{
    const auto limit = [](std::string_view key) -> std::string {
        // Shows the attribute's upper limit, not its current value. Any other key, or having no
        // game, makes the token vanish.
        if (key == "市场人口补充上限" && Mode())
            return Engine::FloatText(Mode()->Attribute().GShiChangJuMinUpdateXiaoLv.MaxValue());
        return {};
    };
    return ReplaceAnyFormat(des, limit, {"[BZ_", "]"});
}

GAS::GFightAttribute GetAttributeInfo(const cfg::data::Enemy& enemy)
{
    return GameTools::GetAttributeInfo(enemy);
}

} // namespace Tools::DesTools
