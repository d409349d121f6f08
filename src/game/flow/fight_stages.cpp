/*
 * Feeds the player's soldiers into a fight and hosts the nested procedure that plays it out. The
 * list of sending buildings is synced at the reset and again before every dispatch, so each round
 * works from the current list. The fight unit passes its own start, update and end on to a
 * `DBattleFightProcedure` and translates that procedure's outcome into an answer for the outer
 * state machine. The pause and resume units act for the Khanate alone and succeed at once for
 * everyone else.
 */
#include "game/flow/fight_stages.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/deployment.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;
using RunTools::Troops;

/// The buildings whose workers go to war for the Khanate.
std::vector<std::string> RidersWorkplaces()
{
    std::vector<std::string> keys;
    for (const cfg::data::Build& row : Manager::GameTables().TBBuild.DataList) {
        if (Tools::Has(row.Classifieds, Manager::BuildType::HanGuoAttack))
            keys.push_back(row.Key);
    }
    return keys;
}

void SyncSenders(std::string_view barracksKey)
{
    auto senders = RunTools::BuildingsOf(barracksKey);
    // With this GTig, the `MaiTian` buildings join the senders of the given barracks key.
    if (Mode().HasGTig(GTigsEnum::稻草人))
        std::ranges::copy(RunTools::BuildingsOf(Manager::BuildKeys::MaiTian), std::back_inserter(senders));
    Troops().SyncBuild(senders);
}

void SetReinforcementOfferDue(bool isDue)
{
    if (FightChengQiangDefault* wall = RunTools::WallFighter())
        wall->BeAttackPopup = isDue;
}

} // namespace

int BatchPauseBuildWorkAction::Execute()
{
    if (RunTools::IsHanGuo())
        DBattleStageProcedure::BatchPauseBuildWork(RidersWorkplaces());
    return GmProcedureState::EndTrue;
}

int BatchResumeBuildWorkAction::Execute()
{
    if (RunTools::IsHanGuo())
        DBattleStageProcedure::BatchResumeBuildWork(RidersWorkplaces());
    return GmProcedureState::EndTrue;
}

void PlayerTroopsDataReset::Start()
{
    Troops().Clear();
    SyncSenders(Manager::BuildKeys::JunYing);
}

void PlayerTroopsAction::Start()
{
    GameModeProcedureExecute::Start();
    // Execute uses this countdown up, so a unit that is entered again needs it refilled.
    _loopTime = TotalTime;
    Troops().AttackPct = Mode().Attribute().GFightAttackPct.CurrentValue();
}

int PlayerTroopsAction::Execute()
{
    _time += Engine::Time::Delta();
    // The timer drops its excess: with frames of 0.2 s it passes 0.5 at 0.6 and restarts from 0,
    // giving a round every 0.6 s.
    if (_time > Interval) {
        _time = 0;
        SendSoldiers();
    }
    _loopTime -= Engine::Time::Delta();
    return _loopTime > 0 ? GmProcedureState::Loop : GmProcedureState::EndTrue;
}

void PlayerTroopsAction::SendSoldiers()
{
    SyncSenders(Mode().GetJunYing());
    for (const Handle<GBuildBlockAchieve>& building : Troops().SendInfo.Keys()) {
        if (FightCharacterDefault* soldier = building ? Troops().TroopSend(*building, false) : nullptr)
            Deployment::MarchOut(*soldier, *building);
    }
}

void FightTimeStage::Start()
{
    Manager::AudioManager::Instance().PlayMusic("zhandou.mp3");
    // The previous wave's procedure lives until this assignment, so `Fight()` can still answer for
    // it between waves.
    _fightProcedure = std::make_unique<DBattleFightProcedure>(*Root.Levels.at(Root.GetCurLevelIndex()));
    _fightProcedure->OnStartProcedure();
    SetReinforcementOfferDue(true);
}

int FightTimeStage::Execute()
{
    _fightProcedure->OnUpdateProcedure();
    if (!_fightProcedure->IsFinished)
        return GmProcedureState::Loop;
    return _fightProcedure->IsWin ? GmProcedureState::EndTrue : GmProcedureState::EndFalse;
}

void FightTimeStage::End()
{
    // End can arrive before any Start, when there is no fight to end.
    if (_fightProcedure)
        _fightProcedure->OnEndProcedure();
    SetReinforcementOfferDue(false);
}

} // namespace Game::General::Procedures::Default
