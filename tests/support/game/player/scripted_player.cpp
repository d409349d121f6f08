/*
 * Plays the game in turns. Each call of Play first deals with dialogs and card draws; then, if
 * three seconds of game time have passed, it runs the town in peace or gives commands in battle.
 * RunTown tends to ruins, work and recruiting before Build carries out the wish of NextProject.
 * What to build is decided by the build order and the garrison plan, and changes to the game go
 * through Moves.
 */
#include "support/game/player/scripted_player.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/units/fight_character_default.h"
#include "support/game/player/build_order.h"
#include "support/game/player/garrison.h"
#include "support/game/player/moves.h"
#include "support/game/player/town.h"

namespace Player {
namespace {

using namespace Town;
namespace Keys = Manager::BuildKeys;
using Procedure = DBattleStageProcedure::Procedure;

constexpr float SecondsPerTurn = 3;
constexpr float RecruitingSeconds = 130;
// The two kinds of statue are paid for in different resources, and Stone must cover this twice, so
// 60 is needed before the first kind is repaired.
constexpr int StatuePrice = 30;

/// The most wanted first.
constexpr std::string_view Technologies[] = {
    "冶铁",      "炼钢",       "弩",       "链甲",      "板甲",      "弓箭",      "磨坊烤炉",  "林场",
    "招募移民",  "举家迁徙",   "钢弩",     "民宅扩建1", "拥挤军营1", "民宅扩建2", "拥挤军营2", "民宅扩建3",
    "拥挤军营3", "餐馆",       "钓鱼码头", "铁镐",      "铁锯",      "方阵",      "陌刀",      "狂战士",
    "连弩",      "挖煤营地",   "水力锻锤", "行会1",     "行会2",     "产学研1",   "产学研2",   "养鸡场",
    "牛棚",      "逐水草而居", "远足采集", "蛋糕",      "丰盛早餐",  "大盾",      "耐用补给",  "丰衣足食",
};
constexpr std::string_view MagicCards[] = {"雷暴", "雷击次数", "连环闪电", "高压", "火球次数", "治疗次数"};

// Rates a key by its distance from the end of the list: of six cards the first gets 6 and the last
// 1. An unlisted key gets 0, since the search ends at the end. The span is kept in the returned
// function, so the list has to outlive it.
Moves::Preference InOrder(std::span<const std::string_view> keys)
{
    return [keys](std::string_view key) { return static_cast<int>(keys.end() - std::ranges::find(keys, key)); };
}

// Null if the tile is bare or holds something that is not a builder.
GBuildBlockBuilder* BuilderAt(Vec2i tile)
{
    return dynamic_cast<GBuildBlockBuilder*>(At(tile));
}

void UseBoardButtons()
{
    const int wall = Mode().YesStageXTile[static_cast<std::size_t>(Stage())];
    Mode().Block->For([&](Vec2i tile) {
        const std::string_view key = KeyAt(tile);
        const bool isWanted = key == Keys::FeiXu1 || key == Keys::FeiXu2 || key == Keys::FeiXu3 ||
                              (key == Keys::PoSunShengXiang && Stock("Stone") >= 2 * StatuePrice) ||
                              (key == Keys::PoSunShiHuanXiang && Stock("HuangJin") >= StatuePrice);
        // Leaves everything at or beyond the current stage's limit alone.
        if (isWanted && tile.x < wall)
            Moves::UseBoardButton(*At(tile));
    });
}

/// Rests the workshops whose barracks are stocked, which saves their materials and frees their workers.
void ManageWorkshops()
{
    for (GBuildBlockBuilder* shop : Workplaces()) {
        const std::string_view product = Garrison::Product(shop->Info->Key);
        if (product.empty() || shop->Stage() != GBuildStage::Completion)
            continue;
        const int spare = Stock(product) - Garrison::Demand(shop->Info->Key);
        // The gap between the two limits keeps a shop from flipping every turn. With a demand of
        // 30 it stops at 55 in stock and starts again at 49; from 50 to 54 it stays as it is.
        if (shop->IsSwitchedOn() ? spare >= 25 : spare < 20)
            Moves::SwitchWork(*shop);
    }
}

/// A town that has run out of food cannot grow the workers for its new farm, so it has to spare some.
void StaffFarms()
{
    constexpr int foodProducer = 201;
    const auto workplaces = Workplaces();
    // Looks for a food producer that is meant to work but has nobody at all.
    const bool isFarmShort = std::ranges::any_of(workplaces, [](const GBuildBlockBuilder* build) {
        return build->HasClass(foodProducer) && build->IsWorker() && build->JuMinWorker() == 0;
    });
    // Steps in only when the residents have caught up with the food. While there is food for more,
    // growth can still supply the workers.
    if (!isFarmShort || Mode().RenKo() < Food() || IsBuilding())
        return;
    for (GBuildBlockBuilder* build : workplaces) {
        // Takes from a place with at least two workers and spares JianZhuGongFang, which the town
        // needs in order to build.
        if (!build->HasClass(foodProducer) && !build->HasKey(Keys::JianZhuGongFang) && build->JuMinWorker() > 1) {
            // Two switches leave the building working as before; the pause between them is what
            // lets its workers go. One building a turn is enough.
            Moves::SwitchWork(*build);
            Moves::SwitchWork(*build);
            return;
        }
    }
}

/// Newcomers go to work, except in the last weeks before a wave.
void Recruit()
{
    const bool isArmyFirst = Mode().Save->GetBaseBuildAllocBuilds().front() == Keys::JunYing;
    // Idle residents also turn the preference to the army, since more workers would find no job.
    const bool isArmyNeeded = SecondsToNextWave() < RecruitingSeconds || Mode().IdleJuMinPopulation() > 0;
    // The swap is a toggle, so it may be used only when the present order is the wrong one.
    if (isArmyFirst != isArmyNeeded)
        Moves::SwapRecruiting();
}

void Build()
{
    // Clearing the old camp does not use up the turn; a project may still follow.
    if (const auto surplus = Garrison::Surplus())
        Moves::Demolish(*BuilderAt(*surplus));

    const Wish project = NextProject();
    // An unaffordable wish ends the turn, so the town saves for it instead of spending on
    // something less urgent. The check comes before the demolition, so that a working shop is not
    // lost for a replacement that cannot be paid.
    if (!project || !GameTools::IsAmpleResource(Row(project->Key)))
        return;
    // Only workshops have a product, so this spares a broken wall, which is built over where it
    // stands.
    if (!Garrison::Product(KeyAt(project->Tile)).empty())
        Moves::Demolish(*BuilderAt(project->Tile));
    Moves::Place(project->Key, project->Tile);
}

void RunTown()
{
    UseBoardButtons();
    if (CountryHelper::CanPauseWorkManually(Country())) {
        ManageWorkshops();
        StaffFarms();
    }
    if (!CountryHelper::IsQuanMinJieBing(Country()))
        Recruit();
    // Holds back new projects until the current construction is done.
    if (!IsBuilding())
        Build();
}

/// From left to right.
std::vector<Vec2> Positions(FightPowerType side)
{
    std::vector<Vec2> positions;
    Mode().ForEachFightByPowerType(side, [&](FightCharacterBase& fighter) {
        if (dynamic_cast<FightCharacterDefault*>(&fighter))
            positions.emplace_back(fighter.Node().Position());
        return false;
    });
    // Command depends on this order: the front is the leftmost fighter and the back the rightmost.
    std::ranges::stable_sort(positions, {}, [](Vec2 position) { return position.x; });
    return positions;
}

void Command()
{
    constexpr std::size_t worthASpell = 6;
    const std::vector<Vec2> foes = Positions(FightPowerType::Enemy);
    const std::vector<Vec2> own = Positions(FightPowerType::Player);
    if (foes.size() > own.size() && Stock("HuangJin") > 0)
        Moves::HireMercenary();
    // Waits until the leftmost foe is within 1 of the rightmost own fighter. The first two tests
    // also guarantee that the positions read here and below exist. With 12 foes the targets are
    // the foes at index 6 and 10, and with 8 own fighters the one at index 6.
    if (foes.size() < worthASpell || own.empty() || foes.front().x - own.back().x > 1)
        return;

    // A fireball burns both sides, so it goes to the rear.
    const std::pair<std::string_view, Vec2> targets[] = {
        {"AS_WanJia_LeiJi", foes[foes.size() / 2]},
        {"AS_WanJia_HuoQiu", foes[foes.size() * 5 / 6]},
        {"AS_WanJia_ZhiLiao", own[own.size() * 3 / 4]},
    };
    // Every spell that is ready goes out in the same turn.
    for (const auto& [spell, point] : targets) {
        if (Moves::CanCast(spell))
            Moves::Cast(spell, point);
    }
}

} // namespace

void ScriptedPlayer::Play()
{
    // Runs on every call, ahead of the turn timer, and before the draws are looked at.
    Moves::DeclineOffer();
    Moves::TakeTechnology(InOrder(Technologies));
    Moves::TakeMagicCard(InOrder(MagicCards));

    if (Mode().GetTime() < _nextTurn)
        return;
    // Counts from now rather than from the time that was due, so a long gap leads to one turn and
    // not to several in a row.
    _nextTurn = Mode().GetTime() + SecondsPerTurn;
    if (State() == Procedure::和平)
        RunTown();
    else if (State() == Procedure::战斗中)
        Command();
}

} // namespace Player
