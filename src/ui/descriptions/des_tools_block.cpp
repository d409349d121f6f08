/*
 * Answers the "[MT_" tokens with facts about one building, its surroundings and the running mode.
 * GetBlockDes passes the key inside each token to Fact, which compares it with the fixed keys and
 * leaves the rest to EquipmentFigure. The helpers return finished text, often with icons or "<br>"
 * breaks, and fall back to an empty text, a zero or a question mark when the building or the game
 * does not fit.
 */
#include "ui/descriptions/des_tools.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/tou_shi_ji_build.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/kind_support.h"
#include "game/triggers/post_station.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "services/app_save_manager.h"
#include "ui/descriptions/arrow_effects.h"
#include "ui/descriptions/string_tool.h"

#include <fmt/format.h>

// The keys of the "[MT_" token.
namespace Tools::DesTools {
namespace {

using Engine::FixedText;
using Engine::FloatText;
using Game::Trigger::SpriteTag;

/// What the ranged-weapon line shows for a workshop: an equipment row, and the skin that gilds it.
struct WorkshopWeapon {
    // The building key by which RangedWeapon finds the entry.
    std::string_view Workshop;
    std::string_view Equipment;
    // Empty for a weapon that has no gilded form; RangedWeapon then does not ask the save manager.
    std::string_view Skin;
};
constexpr std::array<WorkshopWeapon, 3> WorkshopWeapons{{
    {Manager::BuildKeys::GongJianGonFang, "GangJian", "黄金剑"},
    {Manager::BuildKeys::GangNuGongFang, "GangNu", "黄金弩"},
    {Manager::BuildKeys::NuGongFang, "Nu", ""},
}};

// Adds up all arrow marks on the workshop, feathered and iron, at every level. Marks worth 10 and
// 15 give 25; effects that are not in ArrowEffects count nothing.
int ArrowBonus(const GBuildBlockAchieve& workshop)
{
    int percent = 0;
    for (const auto& spec : workshop.ASC->GameplayEffectContainer().GameplayEffects()) {
        const auto* arrow =
            std::ranges::find(ArrowEffects, spec->GameplayEffect->GameplayEffectName, &ArrowEffect::Name);
        if (arrow != ArrowEffects.end())
            percent += Engine::ToInt(arrow->AttackPercent());
    }
    return percent;
}

std::string RangedWeapon(const GBuildBlockAchieve& building)
{
    const auto* weapon = std::ranges::find(WorkshopWeapons, building.Info->Key, &WorkshopWeapon::Workshop);
    if (weapon == WorkshopWeapons.end())
        return {};
    const int bonus = ArrowBonus(building);
    // Without an arrow bonus the whole line is left out, even for a listed workshop.
    if (bonus <= 0)
        return {};

    const bool isGilded = !weapon->Skin.empty() && AppSaveManager::Instance().IsStrengthenSkinActivated(weapon->Skin);
    // The gilded weapon has a table row of its own, keyed like "[黄金剑]GangJian"; a plain one uses
    // the bare equipment key.
    const std::string key =
        isGilded ? fmt::format("[{}]{}", weapon->Skin, weapon->Equipment) : std::string(weapon->Equipment);
    const auto* row = Manager::GameTables().TBEquipAttributeInfo.GetOrDefault(key);
    if (!row)
        return {};
    // With a bonus of 25 and an Attack of 40 the line shows 125 / 100 * 40 = 50, and an ASpeed of
    // 50 gives 100 / 50 = 2.00 seconds. The cast comes before the division, as whole numbers would
    // cut 125 / 100 to 1.
    return fmt::format("{}{}攻击/{}s", SpriteTag(isGilded ? weapon->Skin : weapon->Equipment),
                       FloatText(static_cast<float>(bonus + 100) / 100 * row->Attack), FixedText(100 / row->ASpeed, 2));
}

/// The technology's name as a line of its own, while this building earns the run that technology's bonus.
std::string EarnedBonus(const GBuildBlockAchieve& building, std::string_view tech)
{
    if (!Mode())
        return {};
    for (const auto& spec : Mode()->ASC->GameplayEffectContainer().GameplayEffects()) {
        // The bonus sits on the mode, and its UserData tells which building earned it. The pointer
        // form of any_cast gives null instead of throwing when an effect carries other data, so
        // such effects are passed over.
        const auto* earner = std::any_cast<Handle<GBuildBlockAchieve>>(&spec->UserData);
        // Comparing the beginning of the name lets numbered levels of a technology count as well.
        if (earner && *earner == &building && spec->GameplayEffect->GameplayEffectName.starts_with(tech))
            return fmt::format("{}<br>", tech);
    }
    return {};
}

std::string CatapultInterval(const GBuildBlockAchieve& building)
{
    const auto* catapult = dynamic_cast<const TouShiJiBuild*>(&building);
    if (!catapult)
        return "?";
    // The lower bound prevents a division by zero when the catapult yields nothing. An interval of
    // 5 shows 10.0 at a yield of 0.5 and 500.0 at a yield of 0.
    return FixedText(catapult->AttackInterval / std::max(catapult->TouShiJiZiYuanChanChu(), 0.01f), 1);
}

/// A fight keeps the bonus with which it began.
float AttackPercent()
{
    const GameModeDefault* mode = Mode();
    if (!mode)
        return 0;
    // In the fighting stage the figure comes from the troops' stored value, since the mode's
    // attribute may have moved on.
    if (RunTools::IsCycleIn(DBattleStageProcedure::Procedure::战斗中))
        return RunTools::Troops().AttackPct;
    return mode->Attribute().GFightAttackPct.CurrentValue();
}

std::string CatapultDamage(const GBuildBlockAchieve& building)
{
    const auto* catapult = dynamic_cast<const TouShiJiBuild*>(&building);
    // A DamageValue of 200 with a bonus of 15 shows 230. Without a game the bonus is 0 and the
    // plain damage remains.
    return catapult ? FixedText(catapult->DamageValue * (AttackPercent() + 100) / 100, 0) : "?";
}

std::string LinkedKinds(GBuildBlockAchieve& link)
{
    if (!Mode())
        return {};
    GameModeDefault::BuildRows kinds;
    std::vector<std::string> names;
    for (const GBuildBlockBase* reached : Mode()->GetBuildLinkList(link)) {
        // Blocks without a table row have no name to show. Comparing rows lists a kind once,
        // however many of its buildings are linked, in the order of first reach.
        if (reached->Info && !Has(kinds, reached->Info)) {
            kinds.push_back(reached->Info);
            names.push_back(reached->Info->Name);
        }
    }
    return Engine::Join(names, "<br>");
}

std::string TradeRoutes(const GBuildBlockAchieve& building)
{
    const auto* station = dynamic_cast<const GBuildBlockBuilder*>(&building);
    if (!station || !Mode())
        return {};
    std::vector<std::string> routes;
    for (const auto* exchange : Mode()->GetYiZhanTriggers(*station)) {
        const cfg::data::PostStation& offer = exchange->Config;
        // The numbers match the slot states of the post station panel, 1 for selling and 2 for
        // buying. Any other type shows the icon without a word.
        const char* direction = offer.Type == 1 ? "出售" : offer.Type == 2 ? "购买" : "";
        routes.push_back(direction + SpriteTag(offer.AResource.at(1)));
    }
    return Engine::Join(routes, "<br>");
}

// Uses Mode without a test, so callers must make sure that a game is running; Fact does so before
// it gathers the buildings.
int SoldiersIn(const GameModeDefault::Buildings& buildings)
{
    int soldiers = 0;
    for (const GBuildBlockBase* building : buildings)
        soldiers += Mode()->GetJunYingRenShuCount(*building);
    return soldiers;
}

std::string NextSoldierEquipment(GBuildBlockAchieve& building)
{
    if (!Mode())
        return {};
    std::string icons;
    // Each piece adds the icon named by its Cost, side by side without a separator.
    for (const auto* piece : RunTools::Troops().GetFightDressInfos(building).Equipment)
        icons += SpriteTag(piece->Cost);
    return icons;
}

std::string FieldSurvey(GBuildBlockAchieve& building)
{
    using namespace Manager::BuildClassifiedsEnum;
    if (!Mode())
        return {};
    const auto* weights = Mode()->GetShiDiKaoChaWeightValue(building);
    // A building without weights, or a type without an entry, shows +0, so the three lines stay in
    // place.
    const auto weight = [&](int type) { return weights ? weights->GetOr(type) : 0; };
    return fmt::format("相邻加成：\n+{}生活权重\n+{}军事权重\n+{}生产权重", weight(生活类), weight(军事类),
                       weight(生产类));
}

/// The keys that are followed by a colon and an equipment key.
std::string EquipmentFigure(std::string_view key)
{
    // A function rather than a value, so the table is searched only after a prefix has matched.
    // For "武器攻击:Nu" it takes the part after the colon, "Nu", as the row's key.
    const auto row = [&]() -> const cfg::data::EquipAttributeInfo& {
        return Manager::GameTables().TBEquipAttributeInfo[key.substr(key.find(':') + 1)];
    };
    if (key.starts_with("武器攻击"))
        return FloatText(row().Attack);
    // The same reckoning as in RangedWeapon: 100 divided by ASpeed, in seconds with two decimals.
    if (key.starts_with("武器攻速"))
        return FixedText(100 / row().ASpeed, 2);
    if (key.starts_with("武器生命"))
        return FloatText(row().Blood);
    if (key.starts_with("武器减伤"))
        return FloatText(row().Mitigation);
    // Ends the chain of keys begun in Fact: one that nobody knows leaves an empty text instead of
    // throwing.
    return {};
}

// Fixed keys must match in full. Those that need the mode directly test it here and show 0 without
// a game; the other helpers make their own test.
std::string Fact(GBuildBlockAchieve& building, std::string_view key)
{
    const GameModeDefault* mode = Mode();
    // The stored index starts at zero, so the first stage shows 1, and 0 is left to mean that no
    // game is running.
    if (key == "阶段")
        return std::to_string(mode ? mode->Save->GetStageIndex() + 1 : 0);
    if (key == "烈焰熔炉" || key == "电磁学" || key == "特殊草药")
        return EarnedBonus(building, key);
    if (key == "投石机间隔")
        return CatapultInterval(building);
    if (key == "投石机伤害")
        return CatapultDamage(building);
    if (key == "羽箭铁箭增益")
        return RangedWeapon(building);
    if (key == "视为建筑")
        return LinkedKinds(building);
    if (key == "贸易路线")
        return TradeRoutes(building);
    // The two keys differ only in which neighbours are gathered, by GetBuildsSquare or
    // GetBuildsCross; SoldiersIn does the counting for both.
    if (key == "周围士兵_Square")
        return std::to_string(mode ? SoldiersIn(mode->GetBuildsSquare(building, true)) : 0);
    if (key == "周围士兵_Cross")
        return std::to_string(mode ? SoldiersIn(mode->GetBuildsCross(building, true)) : 0);
    if (key == "第一个士兵装备")
        return NextSoldierEquipment(building);
    if (key == "官府可建造数量")
        return std::to_string(mode ? mode->GuanFuBuildableCount() : 0);
    if (key == "实地考察")
        return FieldSurvey(building);
    return EquipmentFigure(key);
}

} // namespace

std::string GetBlockDes(GBuildBlockAchieve& building, std::string_view des)
{
    const auto fact = [&](std::string_view key) { return Fact(building, key); };
    return Velmor::Tools::StringTool::ReplaceAnyFormat(des, fact, {"[MT_", "]"});
}

} // namespace Tools::DesTools
