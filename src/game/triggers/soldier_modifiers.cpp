/*
 * Equips soldiers with tags and effects by way of a callback that each rule registers with the
 * mode while it is enabled. The callback drops soldiers of other arms, and the rule's own Modify
 * then tests equipment or the buildings around the barracks before it gives anything. Parameters
 * are parsed into members by ReadParameter, which must run before the callback can be used. The
 * last rule also keeps a list of qualifying facilities, rebuilt by its board watch, and decides
 * from that list instead of testing neighbours for each soldier.
 */
#include "game/triggers/soldier_modifiers.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/board_queries.h"
#include "game/triggers/kind_support.h"
#include "game/units/fight_character_default.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

#include <fmt/core.h>

namespace Game::Trigger::Game {
namespace {

void AddTag(FightCharacterDefault& soldier, const std::string& tag)
{
    soldier.ASC->AddFixedTag(GAS::Runtime::GTagLib::TagMap().At(tag));
}

// Skips names missing from the tag map, whereas AddTag looks its tag up without asking first.
void AddKnownTags(FightCharacterDefault& soldier, const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags) {
        if (GAS::Runtime::GTagLib::TagMap().Contains(tag))
            AddTag(soldier, tag);
    }
}

void AddEffect(FightCharacterDefault& soldier, GAS::GEffectEnum effect)
{
    soldier.ASC->ApplyGameplayEffectToSelf(GasTools::GetGameplayEffect(effect, true));
}

// The results are dropped: the lookups are made only so that an unknown tag shows up during
// validation.
void RequireTags(const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags)
        GAS::Runtime::GTagLib::TagMap().At(tag);
}

// One matching neighbour is enough, and the neighbours are those of the Cross pattern.
bool Touches(GBuildBlockBase& facility, const std::vector<std::string>& keys)
{
    return !Neighbours(facility, Around::Cross, KeyIn(keys)).empty();
}

} // namespace

void SoldierModifier::OnEnable()
{
    // The callback filters by `arms`, which is empty until this has run.
    ReadParameter();
    Mode().AddTagFightAction(RegistryKey(), {this, &SoldierModifier::OnAddFightTagsAction});
}

void SoldierModifier::OnDisable()
{
    Mode().RemoveFightTagsAction(RegistryKey());
}

void SoldierModifier::OnAddFightTagsAction(FightCharacterDefault& soldier, const Buildings& builds)
{
    if (::Tools::Has(arms, static_cast<int>(soldier.Arm)))
        Modify(soldier, builds);
}

std::string SoldierModifier::RegistryKey() const
{
    // The dynamic type and the ID make up the key, so enabling and disabling arrive at the same
    // text without storing it, and two rules of one kind with different IDs stay apart.
    return fmt::format("{}:{}", Engine::TypeName(typeid(*this)), ID);
}

const std::string& SoldierModifier::SecondCell() const
{
    // Accepts both layouts: with two cells in a row the value is at (0, 1); with a single column
    // it is at (1, 0).
    return Grid().Cells() > 1 ? GetP2DString(0, 1) : GetP2DString(1, 0);
}

std::vector<int> SoldierModifier::NumbersOf(int row) const
{
    std::vector<int> numbers;
    // GetP2DArray leaves out empty cells, so padding in a shorter row never reaches the number
    // parser.
    for (const std::string& cell : GetP2DArray(row))
        numbers.push_back(Engine::ParseInt(cell));
    return numbers;
}

void TG_S_ArmAddTag::ReadParameter()
{
    arms = {GetP2DInt(0, 0)};
    tag = SecondCell();
}

void TG_S_ArmAddTag::Validate()
{
    ReadParameter();
    RequireTags({tag});
}

void TG_S_ArmAddTag::Modify(FightCharacterDefault& soldier, const Buildings&)
{
    AddTag(soldier, tag);
}

void TG_S_ArmAddGe::ReadParameter()
{
    arms = {GetP2DInt(0, 0)};
    // The inherited Validate calls this method, so the effect's name is already parsed during
    // validation.
    ge = Engine::ParseEnum<GAS::GEffectEnum>(SecondCell());
}

void TG_S_ArmAddGe::Modify(FightCharacterDefault& soldier, const Buildings&)
{
    AddEffect(soldier, ge);
}

void TG_S_ArmAndEquipTypeAddTag::ReadParameter()
{
    arms = NumbersOf(0);
    equipTypes = NumbersOf(1);
    tags = GetP2DArray(2);
}

void TG_S_ArmAndEquipTypeAddTag::Validate()
{
    ReadParameter();
    RequireTags(tags);
}

void TG_S_ArmAndEquipTypeAddTag::Modify(FightCharacterDefault& soldier, const Buildings&)
{
    const auto isListed = [this](const std::string& item) {
        return ::Tools::Has(equipTypes, Manager::GameTables().TBEquipDressInfo[item].Type);
    };
    // A soldier with no equipment passes as well, since all_of is true for an empty list.
    if (std::all_of(soldier.EquipInfo.begin(), soldier.EquipInfo.end(), isListed))
        AddKnownTags(soldier, tags);
}

void TG_S_ArmAndEquipAddTag::ReadParameter()
{
    arms = NumbersOf(0);
    equipIds = GetP2DArray(1);
    tags = GetP2DArray(2);
}

void TG_S_ArmAndEquipAddTag::Validate()
{
    ReadParameter();
    RequireTags(tags);
    for (const std::string& item : equipIds)
        Manager::GameTables().TBEquipDressInfo.Get(item);
}

void TG_S_ArmAndEquipAddTag::Modify(FightCharacterDefault& soldier, const Buildings&)
{
    const auto isListed = [this](const std::string& item) { return ::Tools::Has(equipIds, item); };
    // Here a soldier with no equipment gets nothing, and several matching items still add the tags
    // just once.
    if (std::any_of(soldier.EquipInfo.begin(), soldier.EquipInfo.end(), isListed))
        AddKnownTags(soldier, tags);
}

void TG_S_AdjacentBuildingBarracksUnitTagAdder::ReadParameter()
{
    arms = {GetP2DInt(0, 0)};
    build1 = GetP2DArray(1);
    build2 = GetP2DArray(2);
    tag = GetP2DString(3, 0);
}

void TG_S_AdjacentBuildingBarracksUnitTagAdder::Validate()
{
    ReadParameter();
    RequireBuildKeys(build1);
    RequireBuildKeys(build2);
    RequireTags({tag});
}

void TG_S_AdjacentBuildingBarracksUnitTagAdder::Modify(FightCharacterDefault& soldier, const Buildings& builds)
{
    const BuildingTest isFacility = KeyIn(build1);
    const auto qualifies = [&](GBuildBlockBase* block) { return isFacility(*block) && Touches(*block, build2); };
    // The neighbours are looked up anew for each soldier, so the answer follows the board as it
    // stands then. Two qualifying facilities still give one tag.
    if (std::any_of(builds.begin(), builds.end(), qualifies))
        AddTag(soldier, tag);
}

void TG_S_AdjacentBuildingBarracksUnitGeAdder::ReadParameter()
{
    arms = {GetP2DInt(0, 0)};
    build1 = GetP2DArray(1);
    build2 = GetP2DArray(2);
    ge = Engine::ParseEnum<GAS::GEffectEnum>(GetP2DString(3, 0));
}

void TG_S_AdjacentBuildingBarracksUnitGeAdder::Validate()
{
    ReadParameter();
    RequireBuildKeys(build1);
    RequireBuildKeys(build2);
}

void TG_S_AdjacentBuildingBarracksUnitGeAdder::OnEnable()
{
    // The base goes first because it reads build1 and build2, which the update below searches by.
    // That update is called by hand to fill the list for the board as it already stands.
    SoldierModifier::OnEnable();
    _board.Start({this, &TG_S_AdjacentBuildingBarracksUnitGeAdder::OnUpdateAttribute});
    OnUpdateAttribute();
}

void TG_S_AdjacentBuildingBarracksUnitGeAdder::OnDisable()
{
    Builds.clear();
    Spcs.TakeBack();
    SoldierModifier::OnDisable();
    _board.Stop();
}

void TG_S_AdjacentBuildingBarracksUnitGeAdder::OnUpdateAttribute()
{
    // Starts from nothing each time: old markers are taken back before new ones are applied, so
    // repeated updates don't pile them up and a facility that no longer qualifies loses its
    // marker.
    Builds.clear();
    Spcs.TakeBack();
    for (GBuildBlockAchieve* facility : PlacedBuildings(KeyIn(build1))) {
        // A facility has to be active as well as touch one of the build2 buildings.
        if (facility->IsActivate && Touches(*facility, build2))
            Builds.emplace_back(facility);
    }
    for (const auto& facility : Builds)
        Spcs.Apply(*facility->ASC, GasTools::GetSignEffectCustom(Key));
}

void TG_S_AdjacentBuildingBarracksUnitGeAdder::Modify(FightCharacterDefault& soldier, const Buildings& builds)
{
    // Relies on the list from the last update, so activity and neighbours are not tested again
    // here. However many marked facilities surround the barracks, the effect is applied once.
    const auto isMarked = [this](const GBuildBlockBase* block) { return ::Tools::Has(Builds, block); };
    if (std::any_of(builds.begin(), builds.end(), isMarked))
        AddEffect(soldier, ge);
}

} // namespace Game::Trigger::Game
