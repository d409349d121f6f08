/*
 * Every fighter sent out here passes through Enlist, which puts him on the player's side and makes
 * him invincible, and then WalkOut, which sends him to a random point beyond the wall. A soldier
 * marching out fades in at his building before he walks, while a reinforcement is tagged, equipped
 * and set down at the top border first. The arrival action in WalkOut ends the invincibility and
 * queues the fighter with the troops. Since fade and walk both take time, each callback asks the
 * wave cycle again whether the fight still runs.
 */
#include "game/flow/deployment.h"

#include "config/config_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/mode/character_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "game/units/look/effect_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

namespace Deployment {
namespace {

using RunTools::Mode;
using Keys = std::vector<std::string>;

constexpr float FadeInSeconds = 1;

bool IsFighting()
{
    return RunTools::IsCycleIn(DBattleStageProcedure::Procedure::战斗中);
}

void Enlist(FightCharacterDefault& fighter)
{
    fighter.SetPower(FightPowerType::Player);
    fighter.EnableInvincibility();
}

void WalkOut(FightCharacterDefault& fighter, const GBuildBlockBase* start)
{
    const LifeHandle<FightCharacterDefault> life = fighter;
    const auto lineUp = [life] {
        // A fighter who arrives after the fight stays invincible and is not queued.
        if (!IsFighting())
            return;
        life->DisableInvincibility();
        RunTools::Troops().AddWaitFight(*life);
    };
    // Registered before the move is ordered, so that an arrival reported during that call still
    // finds its action.
    fighter.CMove()->AddOnceReachedTargetAction({life, lineUp});
    Tools::CharacterTools::MoveTargetPosition(fighter, Mode().GetChengQiangOutsideRandomPoint(), start);
}

Keys WithSkins(Keys equipment)
{
    // The list was taken by value, so the caller's keys stay as they were.
    for (std::string& key : equipment)
        key = DBattleStageProcedure::GetSkinEquipKey(key);
    return equipment;
}

std::string RoleOf(std::string_view roleType)
{
    return CountryHelper::GetFightRoleId(Mode().Save->GetCountry(), roleType);
}

GAS::GFightAttribute AttackBonus()
{
    return {.AttackPct = RunTools::Troops().AttackPct};
}

void SendReinforcement(const std::string& roleId, Keys equipment, std::optional<GAS::GFightAttribute> extra)
{
    const GBuildBlockAchieve* wall = Mode().GetChengQiang(true);
    if (!wall)
        return;
    FightCharacterDefault& fighter = RunTools::TakeFighter();
    fighter.ASC->AddFixedTag(GAS::Runtime::GTagLib::标签_援军());
    fighter.SetInfo(Manager::GameTables().TBFightRoleInfo[roleId], std::move(equipment), extra);
    Enlist(fighter);
    // With the wall in column 12, the entry tile is column 11 of the top border row; the position
    // is then shifted half a unit left and up.
    const Vec2i entry(wall->XY.x - 1, Game::Modes::Default::BoardRows::TopBorder);
    fighter.SetPosition(RunTools::TilePosition(entry) + Vec3(-0.5f, 0.5f, 0));
    WalkOut(fighter, nullptr);
}

Keys AllyEquipment()
{
    // Tested from the highest tier down: a run that holds both the Lv1 and the Lv3 tag gets the
    // GangJian set, and one with no tag gets MuGun and PiJia.
    if (Mode().HasGTig(GTigsEnum::援军Lv3))
        return {"GangJian", "BanJia", "LianJia"};
    if (Mode().HasGTig(GTigsEnum::援军Lv2))
        return {"TieJian", "BanJia"};
    if (Mode().HasGTig(GTigsEnum::援军Lv1))
        return {"MuGun", "LianJia"};
    return {"MuGun", "PiJia"};
}

} // namespace

void MarchOut(FightCharacterDefault& soldier, const GBuildBlockAchieve& building)
{
    Enlist(soldier);
    Tools::CharacterTools::SetBuildPosition(soldier, building);
    // Fully transparent at first, so that the fade to opaque white below makes him appear.
    soldier.CSpine()->SetColor(Color::White.WithAlpha(0));

    const LifeHandle<FightCharacterDefault> life = soldier;
    // A fight that ends during the fade has called the soldier back, and that order must stand.
    const auto setOff = [life, start = Handle<const GBuildBlockBase>(building)] {
        if (IsFighting())
            WalkOut(*life, start.Get());
    };
    soldier.CEffect().ToColor(Color::White, FadeInSeconds).OnComplete({life, setOff});
}

void SendMercenary()
{
    if (Mode().HasGTig(GTigsEnum::雇佣兵Lv3))
        SendReinforcement(RoleOf("雇佣兵Lv3"), WithSkins({"BanJia", "GangNu"}), std::nullopt);
    else if (Mode().HasGTig(GTigsEnum::雇佣兵Lv2))
        SendReinforcement(RoleOf("雇佣兵Lv2"), WithSkins({"LianJia", "Nu"}), std::nullopt);
    else
        SendReinforcement(RoleOf("雇佣兵"), WithSkins({"PiJia", "GongJian"}), std::nullopt);
}

void SendEmergencyRider()
{
    // These keys skip WithSkins and reach SetInfo as written, unlike those of the other two
    // reinforcements.
    SendReinforcement(RoleOf("援军Lv3"), {"LianJia", "BanJia", "GangJian", "T_BanMaJia"}, AttackBonus());
}

void SendAlly()
{
    SendReinforcement(CountryHelper::GetDefaultFightRoleId(Mode().Save->GetCountry()), WithSkins(AllyEquipment()),
                      AttackBonus());
}

} // namespace Deployment
