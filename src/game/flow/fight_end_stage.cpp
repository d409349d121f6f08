/*
 * Brings the player's soldiers home after a fight, then empties the field and moves the run on to
 * its next wave. Start orders the soldiers to the wall, and each awaited arrival comes back
 * through OnSoldierReturned, which returns equipment to the stock and the soldier to the
 * population. Execute loops until nobody is awaited; meanwhile CheckSoldierReturn drops soldiers
 * who are gone, calls latecomers and gives up after a time limit. Two sets carry the state:
 * _returningSoldiers holds those still awaited, and _registeredReturnActions those who already
 * have an arrival action.
 */
#include "game/flow/fight_end_stage.h"

#include "config/config_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/profile_progress.h"
#include "game/flow/run_tools.h"
#include "game/mode/character_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "game/units/formation/camp_info.h"
#include "game/units/move_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;

/// The blade of a mounted archer is only for show, and was never taken from the stock.
bool IsCosmetic(const FightCharacterDefault& soldier, std::string_view key)
{
    // A role 19 soldier with a TieJian hands in everything but that blade, while the same TieJian
    // is credited when another role carries it. Keys are compared whole, so the skinned GangJian
    // needs its own entry.
    constexpr std::array<std::string_view, 3> roles{"18", "19", "20"};
    constexpr std::array<std::string_view, 4> blades{"MuGun", "TieJian", "GangJian", "[黄金剑]GangJian"};
    return Tools::Has(roles, soldier.RoleInfo->Id) && Tools::Has(blades, key);
}

std::vector<LifeHandle<FightCharacterDefault>> PlayerSoldiers()
{
    // Collected into a list first, because the callers may release a soldier while they loop,
    // which should not happen in the middle of the walk over the fighters.
    std::vector<LifeHandle<FightCharacterDefault>> soldiers;
    Mode().ForEachFightByPowerType(FightPowerType::Player, [&](FightCharacterBase& fighter) {
        if (auto* soldier = dynamic_cast<FightCharacterDefault*>(&fighter))
            soldiers.emplace_back(soldier);
        return false;
    });
    return soldiers;
}

void ShowGainAtWall(const Handle<GBuildBlockAchieve>& wall, const std::string& key)
{
    // A null wall, or one that is no builder, makes the cast null, and the gain is credited
    // without being shown.
    if (auto* builder = dynamic_cast<GBuildBlockBuilder*>(wall.Get()))
        builder->TipsResource(key, 1);
}

void HandInEquipment(const FightCharacterDefault& soldier, const Handle<GBuildBlockAchieve>& wall)
{
    for (const std::string& key : soldier.EquipInfo) {
        if (IsCosmetic(soldier, key))
            continue;
        // The stock is credited under the Cost of the equipment's row, whereas the wall shows the
        // equipment key itself.
        Mode().Save->AddResource(Manager::GameTables().TBEquipDressInfo[key].Cost, 1);
        ShowGainAtWall(wall, key);
    }
}

void RejoinPopulation(const FightCharacterDefault& soldier, const Handle<GBuildBlockAchieve>& wall)
{
    GameModeDefault& mode = Mode();
    // With a limit of 50, a soldier who arrives at 49 becomes the 50th; the next one returns here,
    // his equipment already handed in but nobody added.
    if (mode.RenKoLimit() <= mode.RenKo())
        return;
    const bool isResident = mode.SetRenKo(mode.RenKo() + 1, {{mode.GetJunYing(), mode.GetMinZhai()}}).IsJuMinGrown;
    ShowGainAtWall(wall, isResident ? "JuMin" : "ShiBing");
    RunTools::SendCivilian(soldier.GetPosition(), isResident);
}

void Release(const FightCharacterDefault& soldier)
{
    Manager::ObjectPoolManager::Instance().ReleaseObject(soldier.Node());
}

void ClearField()
{
    // Soldiers who arrived are not released by OnSoldierReturned, so they are still among the
    // fighters until this runs.
    GameModeDefault& mode = Mode();
    RunTools::Troops().Clear();
    mode.PlayerCampInfo->ClearAllCharacter();
    mode.EnemyCampInfo->ClearAllCharacter();
    mode.ClearFights<FightCharacterDefault>();
    mode.ClearFightDic();
}

} // namespace

void FightEndStage::Start()
{
    GameModeProcedureExecute::Start();
    _totalReturnTime = 0;
    _returnCheckTime = 0;
    _returningSoldiers.Clear();
    _registeredReturnActions.Clear();
    // The soldiers make for this wall and hand in there, even when another is finished meanwhile.
    _wall = Mode().GetChengQiang(true);
    for (const Soldier& soldier : PlayerSoldiers())
        TryReturnSoldier(soldier);

    const GameModeDefaultSave& save = *Mode().Save;
    // The menu's backdrop plays no part in the player's endless record.
    if (save.GetLevel() == ProfileProgress::EndlessLevel && !RunTools::IsBackdrop())
        ProfileProgress::RecordEndlessBest(save.GetLevelIndex());
}

int FightEndStage::Execute()
{
    // Comes before the count, so that soldiers who vanished since the last frame no longer hold up
    // the end of the stage.
    CheckSoldierReturn();
    if (Count() > 0)
        return GmProcedureState::Loop;

    ClearField();
    // Both results below leave the loop, so the index rises by one for each pass through the
    // stage.
    Mode().Save->SetLevelIndex(Mode().Save->GetLevelIndex() + 1);
    return Root.IsAllWavesBeaten() ? GmProcedureState::EndFalse : GmProcedureState::EndTrue;
}

void FightEndStage::End()
{
    GameModeProcedureExecute::End();
    // With the set empty, an arrival action that still fires after the end finds nothing to remove
    // and does nothing.
    _returningSoldiers.Clear();
    _wall = nullptr;
}

void FightEndStage::TryReturnSoldier(Soldier soldier)
{
    soldier->EnableInvincibility();
    soldier->FightAIDisable();
    // The check for an empty list guards front(), which is undefined on an empty vector.
    if (CWeaponComponent& weapons = soldier->CWeapon(); !weapons.Weapons.empty())
        weapons.SwitchWeapon(weapons.Weapons.front());
    // Must precede the move: MoveSoldierToChengqiang takes the soldier out again if he cannot
    // walk, and an arrival only counts for someone in the set.
    _returningSoldiers.Add(soldier);
    RegisterReturnCallback(soldier);
    MoveSoldierToChengqiang(soldier);
}

void FightEndStage::RegisterReturnCallback(Soldier soldier)
{
    // Add tells whether the soldier is new to the set, so he never gets a second arrival action
    // while he is in it.
    if (_registeredReturnActions.Add(soldier))
        soldier->CMove()->AddOnceReachedTargetAction({this, [this, soldier] { OnSoldierReturned(soldier); }});
}

void FightEndStage::MoveSoldierToChengqiang(Soldier soldier)
{
    CMoveComponent& move = *soldier->CMove();
    move.StopMove();
    if (_wall) {
        Tools::CharacterTools::MoveBuildEnterForced(*soldier, *_wall);
        // Either the forced walk is under way or he already stands at the goal. In any other state
        // the order did not take, and he falls through to be released.
        if (move.Source == MoveSource::Forced || move.HasReachedTarget())
            return;
    }
    // With no finished wall to walk to, the soldier goes back to the pool like one who cannot find the way.
    Log::Warning("[FightEndStage] 士兵无法回城，强制销毁: " + soldier->Node().Name);
    // Leaving the set keeps Execute from waiting for a soldier who is already released. Nothing is
    // handed in on this path, and the population does not grow.
    _returningSoldiers.Remove(soldier);
    _registeredReturnActions.Remove(soldier);
    Release(*soldier);
}

void FightEndStage::OnSoldierReturned(Soldier soldier)
{
    // The removal is evaluated first, so reinforcements leave the set as well and are no longer
    // waited for, though they hand in nothing and join no population. A repeated arrival stops
    // here too.
    if (!_returningSoldiers.Remove(soldier) || !soldier || soldier->ASC->HasTag(GAS::Runtime::GTagLib::标签_援军()))
        return;
    HandInEquipment(*soldier, _wall);
    RejoinPopulation(*soldier, _wall);
}

void FightEndStage::CheckSoldierReturn()
{
    // One who took a mortal blow in the fight's last moment goes back to the pool instead of arriving.
    for (const Soldier& soldier : _returningSoldiers) {
        // A copy is passed, since the loop variable refers into the very set that Remove changes.
        if (!soldier)
            _returningSoldiers.Remove(Soldier(soldier));
    }

    _returnCheckTime += Engine::Time::Delta();
    if (_returnCheckTime < ReturnCheckInterval)
        return;
    _returnCheckTime = 0;
    // The total grows by whole intervals, not by frame time. Were the interval 0.5 and the limit
    // 10, the twentieth check would abandon whoever is left.
    _totalReturnTime += ReturnCheckInterval;
    if (_totalReturnTime >= MaxReturnWaitTime && Count() > 0)
        return AbandonStragglers();

    // Latecomers are called back too, but nobody waits for them.
    for (const Soldier& soldier : PlayerSoldiers()) {
        if (_registeredReturnActions.Contains(soldier))
            continue;
        soldier->FightAIDisable();
        RegisterReturnCallback(soldier);
        MoveSoldierToChengqiang(soldier);
    }
}

void FightEndStage::AbandonStragglers()
{
    Log::Warning("[FightEndStage] 回城超时({0}s)，强制销毁剩余士兵: {1}", Engine::FloatText(MaxReturnWaitTime),
                 Count());
    // The exchange empties the member before the first release, so the loop runs over a list of
    // its own and the stage waits for nobody from here on. Stragglers bring back neither equipment
    // nor population.
    for (const Soldier& soldier : std::exchange(_returningSoldiers, {}))
        Release(*soldier);
    _registeredReturnActions.Clear();
}

} // namespace Game::General::Procedures::Default
