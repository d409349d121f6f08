/*
 * Carries out the game rules that unlock things, set marks or grant attributes, and writes their
 * descriptions. A rule that is a list of keys shares one path: KeyListRule reads the keys from the
 * grid and calls the kind's Register or Unregister for each, which add or remove an entry in the
 * mode. TG_S_AA goes another way and applies effects to the mode's component.
 */
#include "config/config_manager.h"
#include "engine/core/strings.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/kind_support.h"
#include "game/triggers/rules.h"
#include "gas/game/gas_tools.h"

#include <fmt/core.h>

namespace Game::Trigger::Game {
namespace {

// The rule's ID keeps entries apart when two rules name the same key: rules 7 and 9 each write
// their own, and removing one leaves the other. The type name is that of the actual kind, since
// typeid looks through the reference. A key repeated within one rule gives the same entry twice.
std::string EntryKey(const TriggerBase& rule, std::string_view key)
{
    return fmt::format("{}:{}:{}", Engine::TypeName(typeid(rule)), rule.ID, key);
}

// Takes the keys by value because it overwrites each with its text before joining them.
template <class TextOfKey>
std::string ListText(std::vector<std::string> keys, TextOfKey textOf)
{
    for (std::string& key : keys)
        key = textOf(key);
    return Engine::Join(keys, ",");
}

// A food without a recipe gives its name alone. A recipe of 2 of one ingredient and 1 of another
// gives the name, then in brackets 2 and 1, each followed by its sprite, with a comma between.
std::string FoodText(const std::string& food)
{
    const std::string& name = AttributeRow(food).Name;
    const auto* row = Manager::GameTables().TBFoodRecipe.GetOrDefault(food);
    if (!row)
        return name;
    std::vector<std::string> ingredients;
    for (const auto& [ingredient, count] : Ingredients(row->Recipe))
        ingredients.push_back(std::to_string(count) + SpriteTag(ingredient));
    return name + "(" + Engine::Join(ingredients, ",") + ")";
}

} // namespace

void KeyListRule::OnEnable()
{
    for (const std::string& key : Keys())
        Register(EntryKey(*this, key), key);
}

// Works the entries out again instead of remembering them, so the parameter must still be the one
// that was enabled.
void KeyListRule::OnDisable()
{
    for (const std::string& key : Keys())
        Unregister(EntryKey(*this, key));
}

// Only the first cell of a row is a key; a missing one throws.
std::vector<std::string> KeyListRule::Keys() const
{
    std::vector<std::string> keys;
    for (int row = 0; row < Grid().Rows(); ++row)
        keys.push_back(GetP2DString(row, 0));
    return keys;
}

std::string TG_S_B::GetDes()
{
    // TriggerBase::Validate calls GetDes, so writing this text also looks up the row of each key.
    return "解锁建筑" + ListText(Keys(), [](const std::string& key) {
               return fmt::format(R"(<link="P_BUILD:{}"><color=#D4341E><u>{}</u></color></link>)", key,
                                  BuildRow(key).Name);
           });
}

void TG_S_B::Register(const std::string& entry, const std::string& key)
{
    Mode().AddUnlockBuild(entry, BuildRow(key));
}

void TG_S_B::Unregister(const std::string& entry)
{
    Mode().RemoveUnlockBuild(entry);
}

std::string TG_S_F::GetDes()
{
    return "解锁食谱" + ListText(Keys(), FoodText);
}

void TG_S_F::Register(const std::string& entry, const std::string& key)
{
    Mode().AddUnlockFood(entry, key);
}

void TG_S_F::Unregister(const std::string& entry)
{
    Mode().RemoveUnlockFood(entry);
}

std::string TG_S_JieSuoBingZhong::GetDes()
{
    return "解锁兵种" +
           ListText(Keys(), [](const std::string& id) { return Manager::GameTables().TBFightRoleInfo[id].Name; });
}

void TG_S_JieSuoBingZhong::Register(const std::string& entry, const std::string& key)
{
    Mode().AddUnlockFightRole(entry, Manager::GameTables().TBFightRoleInfo[key]);
}

void TG_S_JieSuoBingZhong::Unregister(const std::string& entry)
{
    Mode().RemoveUnlockFightRole(entry);
}

void TG_S_TianJiaZhiDingBiaoShi::Validate()
{
    // The parsed value is dropped, as this is only a check: Register hands the mode the name as
    // text.
    for (const std::string& name : Keys())
        Engine::ParseEnum<Modes::Default::GTigsEnum>(name);
}

void TG_S_TianJiaZhiDingBiaoShi::Register(const std::string& entry, const std::string& key)
{
    Mode().AddGTigs(entry, key);
}

void TG_S_TianJiaZhiDingBiaoShi::Unregister(const std::string& entry)
{
    Mode().RemoveGTigs(entry);
}

void TG_S_JiHuoKeJi::Validate()
{
    // Needs only the tables, not a running game, which Register cannot do without.
    for (const std::string& key : Keys())
        Manager::GameTables().TBTechs.Get(key);
}

void TG_S_JiHuoKeJi::Register(const std::string& entry, const std::string& key)
{
    Mode().AddUnlockTechs(entry, Manager::GameTables().TBTechs[key]);
}

void TG_S_JiHuoKeJi::Unregister(const std::string& entry)
{
    Mode().RemoveUnlockTechs(entry);
}

std::string TG_S_AA::GetDes()
{
    std::vector<std::string> gains;
    for (int row = 0; row < Grid().Rows(); ++row)
        gains.push_back(AttributeText(GetP2DFloat(row, 1), GetP2DString(row, 0)));
    return "获得属性" + Engine::Join(gains, ",");
}

void TG_S_AA::OnEnable()
{
    for (int row = 0; row < Grid().Rows(); ++row) {
        // Cell 0 of a row names the attribute and cell 1 is the amount. The attribute's role goes
        // into the effect, but the effect is applied to the mode's component whatever that role
        // is.
        const cfg::data::Attribute& attribute = AttributeRow(GetP2DString(row, 0));
        _specs.Apply(*Mode().ASC, GasTools::GetEffectCustom(attribute.AttributeRole, attribute.Key, GetP2DFloat(row, 1),
                                                            true, CustomFrontName));
    }
}

} // namespace Game::Trigger::Game
