/*
 * Chooses the role and equipment of a building's next soldier, pays for them and sends the soldier
 * out. Compose does the choosing: SuppliedEquipment lists what may be worn, and Equip tries that
 * list on one role after another. Troop takes the chosen pieces from the stock, dresses a pooled
 * fighter and lets the mode's modifiers work on it. TroopSend wraps Troop with a limit per
 * building and a price in people, and keeps its count in SendInfo. A building must be listed
 * there, as SyncBuild does, before TroopSend will serve it; Troop itself does not look at the
 * list.
 */
#include "game/flow/player_troops_data.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/run_tools.h"
#include "game/flow/skin_variant.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "gas/game/attribute_sets.h"

namespace {

using cfg::data::EquipDressInfo;
using cfg::data::FightRoleInfo;
using RunTools::Mode;
using Equips = PlayerTroopsData::Equips;

enum class Stock { Needed, Ignored };

/// What the workshops beside a building make and the player may wear, the most preferred first.
Equips SuppliedEquipment(GBuildBlockAchieve& building)
{
    const auto neighbours = Mode().GetBuildsCross(building, true);
    const auto isAnyBeside = [&](const std::vector<std::string>& keys) {
        return std::ranges::any_of(neighbours, [&](const GBuildBlockBase* neighbour) {
            return neighbour->Info && Tools::Has(keys, neighbour->Info->Key);
        });
    };
    // While the mode holds this tag, a row also counts as supplied when a neighbour is among its
    // AdaptiveBuilds.
    const bool isAdaptive = Mode().HasGTig(GTigsEnum::适应武器);
    Equips supplied = Tools::RowsWhere(Manager::GameTables().TBEquipDressInfo.DataList, [&](const EquipDressInfo& row) {
        return (isAnyBeside(row.Builds) || (isAdaptive && isAnyBeside(row.AdaptiveBuilds))) &&
               PlayerTroopsData::IsEquipSkinAvailable(row);
    });
    // Equip takes the first row that fits, so this order lets the heaviest win. Rows of equal
    // weight keep their table order.
    std::ranges::stable_sort(supplied, std::greater(), &EquipDressInfo::Weight);
    return supplied;
}

/// None when the role lacks something that it needs.
std::optional<Equips> Equip(const FightRoleInfo& role, const Equips& supplied, Stock stock)
{
    Equips chosen;
    const auto isInStock = [&](const EquipDressInfo& row) {
        // Several rows may draw on one resource.
        const auto taken = std::ranges::count(chosen, row.Cost, &EquipDressInfo::Cost);
        // With 1 in stock and one piece already chosen at that cost, 1 > 1 fails and a second
        // piece is refused.
        return stock == Stock::Ignored || Mode().Save->GetResource(row.Cost) > taken;
    };
    const auto choose = [&](int type, const Equips& excluded) {
        const auto found = std::ranges::find_if(supplied, [&](const EquipDressInfo* row) {
            return row->Type == type && PlayerTroopsData::IsEquipArmAllowed(*row, role) && isInStock(*row) &&
                   !Tools::Has(excluded, row);
        });
        if (found != supplied.end())
            chosen.push_back(*found);
        return found != supplied.end();
    };

    for (const int type : role.NeedTypes) {
        // One missing type rejects the whole role, and Compose goes on to the next.
        if (!choose(type, {}))
            return std::nullopt;
    }
    // A copy, because choose adds to the list as it runs. The allowed slots pass over the pieces
    // that fill needed ones, and a slot that finds nothing stays empty without rejecting the role.
    const Equips needed = chosen;
    for (const int type : role.AllowTypes)
        choose(type, needed);
    return chosen;
}

PlayerTroopsData::DressInfos Compose(GBuildBlockAchieve& building, Stock stock)
{
    const Equips supplied = SuppliedEquipment(building);
    auto roles = Mode().GetAvailableFightRoles();
    // This sorts a local copy, so the mode's own list keeps its order. The first role that can be
    // equipped wins, even if a lighter one would carry more.
    std::ranges::stable_sort(roles, std::greater(), &FightRoleInfo::Weight);
    for (const FightRoleInfo* role : roles) {
        if (auto equipment = Equip(*role, supplied, stock))
            return {role, std::move(*equipment)};
    }
    return {};
}

const char* IconOf(FightArmType arm)
{
    switch (arm) {
    case FightArmType::步兵:
        return Manager::IconKeys::BuBing;
    case FightArmType::弓兵:
        return Manager::IconKeys::GongBing;
    case FightArmType::骑兵:
    case FightArmType::弓骑兵:
        return Manager::IconKeys::QiBing;
    default:
        // ShowTip takes null as no tip.
        return nullptr;
    }
}

void ShowTip(GBuildBlockAchieve& building, const char* icon, int count)
{
    if (auto* builder = dynamic_cast<GBuildBlockBuilder*>(&building); builder && icon)
        builder->TipsResource(icon, count);
}

} // namespace

PlayerTroopsData::DressInfos PlayerTroopsData::GetFightDressInfos(GBuildBlockAchieve& building) const
{
    return Compose(building, Stock::Needed);
}

Equips PlayerTroopsData::GetEquipsByAdjacency(GBuildBlockAchieve& building) const
{
    return Compose(building, Stock::Ignored).Equipment;
}

bool PlayerTroopsData::IsEquipSkinAvailable(const EquipDressInfo& row)
{
    const auto variant = SkinVariant::Parse(row.Key);
    return !variant || variant->IsActivated();
}

bool PlayerTroopsData::IsEquipArmAllowed(const EquipDressInfo& row, const FightRoleInfo& role)
{
    return row.ArmLimit.empty() || Tools::Has(row.ArmLimit, role.Arm);
}

FightCharacterDefault* PlayerTroopsData::Troop(GBuildBlockAchieve& building)
{
    const auto [role, equipment] = GetFightDressInfos(building);
    // A role without needed types passes Equip even when nothing fits, so empty equipment has to
    // be tested as well.
    if (!role || equipment.empty())
        return nullptr;

    GameModeDefault& mode = Mode();
    std::vector<std::string> keys;
    Game::Save::GameModeDefaultSave::Resources taken;
    for (const EquipDressInfo* row : equipment) {
        taken.emplace_back(row->Cost, -1);
        keys.push_back(row->Key);
    }
    // All pieces at once: an exchange that the first take let work could otherwise take the stock of a later one.
    mode.Save->AddResourcesAtOnce(taken);
    FightCharacterDefault& soldier = RunTools::TakeFighter();
    soldier.SetInfo(*role, std::move(keys), GAS::GFightAttribute{.AttackPct = AttackPct});

    const auto neighbours = mode.GetBuildsCross(building, true);
    // The modifiers run after SetInfo, on a soldier who has been given his role and equipment. For
    // a soldier sent from a field, these are the neighbours of the barracks, not of the field.
    for (const auto& [writer, modifiers] : mode.TagFightActions)
        modifiers(soldier, neighbours);
    ShowTip(building, IconOf(static_cast<FightArmType>(role->Arm)), 1);
    return &soldier;
}

FightCharacterDefault* PlayerTroopsData::TroopSend(GBuildBlockAchieve& building, bool isWaitFight)
{
    const int* sent = SendInfo.Find(building);
    if (!sent)
        return nullptr;

    FightCharacterDefault* soldier = nullptr;
    if (building.HasKey(Manager::BuildKeys::JunYing))
        soldier = SendFromBarracks(building, *sent);
    else if (building.HasKey(Manager::BuildKeys::MaiTian))
        soldier = SendFromScarecrow(building, *sent);
    else if (building.HasKey(Manager::BuildKeys::MenGuBao))
        soldier = SendFromYurt(building, *sent);
    if (!soldier)
        return nullptr;

    // Counted only after success, so a failed try uses up nothing. With a limit of 3 and 2 sent,
    // this makes 3, and the next call fails on 3 > 3.
    ++SendInfo[building];
    if (isWaitFight)
        AddWaitFight(*soldier);
    return soldier;
}

FightCharacterDefault* PlayerTroopsData::SendFromBarracks(GBuildBlockAchieve& barracks, int sent)
{
    const auto& soldiers = Mode().Attribute().GShiBing;
    // The limits are tested before Troop, because Troop takes equipment from the stock. The
    // soldier is charged afterwards, so a barracks that cannot equip anyone loses nobody.
    FightCharacterDefault* soldier =
        barracks.ShiBingMax() > sent && soldiers.CurrentValue() > 0 ? Troop(barracks) : nullptr;
    if (soldier) {
        Mode().SetJunRenKo(soldiers.CurrentValue() - 1);
        ShowTip(barracks, Manager::IconKeys::ShiBing, -1);
    }
    return soldier;
}

// The residents at work here set the limit, while the nearest barracks and its neighbours supply
// the equipment. Neither a soldier nor a resident is charged, and TroopSend adds to the count of
// the field, not of the barracks.
FightCharacterDefault* PlayerTroopsData::SendFromScarecrow(const GBuildBlockAchieve& field, int sent)
{
    if (field.JuMinWorker() <= sent)
        return nullptr;
    auto* barracks = dynamic_cast<GBuildBlockAchieve*>(Mode().GetNearestBuild(field.XY, Manager::BuildKeys::JunYing));
    return barracks ? Troop(*barracks) : nullptr;
}

FightCharacterDefault* PlayerTroopsData::SendFromYurt(GBuildBlockAchieve& yurt, int sent)
{
    FightCharacterDefault* soldier = Mode().IdleJuMinPopulation() > 0 && yurt.JuMinMax() > sent ? Troop(yurt) : nullptr;
    if (soldier)
        Mode().SetJuMinCount(Engine::ToInt(Mode().Attribute().GJuMin.CurrentValue()) - 1);
    return soldier;
}

void PlayerTroopsData::AddWaitFight(FightCharacterDefault& soldier)
{
    WaitFightQuery.emplace_back(soldier);
}

void PlayerTroopsData::SyncBuild(const std::vector<GBuildBlockAchieve*>& builds)
{
    // With A at 2 and B at 1, a list of A and C leaves A at 2 and C at 0. A building that drops
    // out and returns later starts again from 0.
    for (const Handle<GBuildBlockAchieve>& sender : SendInfo.Keys()) {
        if (!Tools::Has(builds, sender.Get()))
            SendInfo.Remove(sender);
    }
    for (GBuildBlockAchieve* building : builds)
        SendInfo.TryAdd(building, 0);
}

// AttackPct is left as it is, so the bonus also goes to soldiers made after this.
void PlayerTroopsData::Clear()
{
    WaitFightQuery.clear();
    SendInfo.Clear();
}
