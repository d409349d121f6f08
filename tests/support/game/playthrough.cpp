/*
 * Plays one whole game from a fresh engine to its end, with a scripted or an idle player. `Begin`
 * prepares the engine, the profile and the game; the loop in `Play` then lets the player act,
 * steps one frame and reads what came of it, adding to the last battle of the outcome while a
 * fight is on. The hooks run inside that loop: the week's before the player acts, the others after
 * the step.
 */
#include "support/game/playthrough.h"

#include "config/config_manager.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/mode/game_tools.h"
#include "game/units/fight_character_default.h"
#include "services/app_save_manager.h"
#include "support/game/player/moves.h"
#include "support/game/player/scripted_player.h"
#include "support/game/player/town.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"

namespace {

namespace Town = Player::Town;
using Procedure = DBattleStageProcedure::Procedure;

/// Fights run as on a slow machine at the highest speed; nothing in peace depends on the length of a frame.
constexpr float FightFrame = 1 / 30.0f;
constexpr float PeaceFrame = 0.1f;
constexpr float TopSpeed = 3;
constexpr float LongestFight = 600;
// Frames in a row in which the game's clock stood still; at 0.1 s each, 200 of them are 20 s of
// stepping.
constexpr int LongestPauseFrames = 200;

int SoldiersSent()
{
    int sent = 0;
    for (const auto& [barracks, count] : Town::Mode().GetProcessor<PlayerTroopsData>().SendInfo)
        sent += count;
    return sent;
}

int SoldiersStanding()
{
    int standing = 0;
    Town::Mode().ForEachFightByPowerType(FightPowerType::Player, [&](FightCharacterBase& fighter) {
        standing += dynamic_cast<FightCharacterDefault*>(&fighter) && !fighter.IsTagYuanJun ? 1 : 0;
        return false;
    });
    return standing;
}

// Empty while the game goes on.
std::optional<Playthrough::Ending> EndingOf(int state)
{
    if (state == Procedure::游戏结算)
        return Playthrough::Ending::Won;
    if (state == Procedure::战斗失败 || state == Procedure::村民死亡失败)
        return Playthrough::Ending::Lost;
    return {};
}

} // namespace

void Playthrough::Begin(const Setup& setup)
{
    RestartEngine(setup.Seed);
    BootServices();
    AppSaveManager::Instance().SetData({});
    // The research goes in after the reset of the profile, which would wipe it, and before the
    // game starts on that profile.
    if (setup.IsResearched) {
        for (const auto& research : Manager::GameTables().TBTechsOutsider.DataList)
            AppSaveManager::Instance().AddTechOutsider(research.Key);
    }
    StartGame(setup.Country, setup.Level);
    UI::GetUI<UI::Panels::GameModeDefaultPanel>().Show();
    Mode().SetGameSpeed(TopSpeed);
}

Playthrough::Outcome Playthrough::Play(const Setup& setup)
{
    Begin(setup);
    Player::ScriptedPlayer player;
    Outcome outcome;
    bool wasFighting = false;
    int pausedFrames = 0;
    int week = 0;

    while (Town::WavesBeaten() < setup.MaxWaves && Mode().GetTime() < setup.MaxSeconds) {
        if (EachWeek && GameTools::TimeToWeekly(Mode().GetTime()) != week) {
            week = GameTools::TimeToWeekly(Mode().GetTime());
            EachWeek(week);
        }
        if (setup.IsIdle)
            Player::Moves::DeclineOffer();
        else
            player.Play();

        const float before = Mode().GetTime();
        // The state is known only after the step, so the frame in which a fight begins is still
        // 0.1 s long, and the one in which it ends 1/30 s.
        StepFrame(wasFighting ? FightFrame : PeaceFrame);
        const float elapsed = Mode().GetTime() - before;
        pausedFrames = elapsed > 0 ? 0 : pausedFrames + 1;

        const bool isFighting = Town::State() == Procedure::战斗中;
        // Only the change into the fighting state opens a battle, so `Battles.back()` exists
        // whenever `isFighting` holds.
        if (isFighting && !wasFighting) {
            outcome.Battles.push_back({.Stage = Town::Stage()});
            if (BeforeBattle)
                BeforeBattle();
        }
        if (isFighting) {
            Battle& battle = outcome.Battles.back();
            battle.Seconds += elapsed;
            // The highest number sent is kept, and the fallen are worked out anew each frame: 12
            // sent and 9 standing make 3. The last frame of the fight decides.
            battle.Soldiers = std::max(battle.Soldiers, SoldiersSent());
            battle.Fallen = std::max(battle.Soldiers - SoldiersStanding(), 0);
        }
        wasFighting = isFighting;
        if (EachFrame)
            EachFrame();

        std::optional<Ending> ending = EndingOf(Town::State());
        // Being stuck overrides an ending found in the same frame.
        if (pausedFrames > LongestPauseFrames || (isFighting && outcome.Battles.back().Seconds > LongestFight))
            ending = Ending::Stuck;
        if (ending) {
            outcome.End = *ending;
            break;
        }
    }
    // A run that leaves by the loop's own condition keeps `Ending::Left`.
    outcome.WavesBeaten = Town::WavesBeaten();
    return outcome;
}
