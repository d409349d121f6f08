/*
 * Runs the fight of one wave as a chain of phases: arraying, advance, battle and end. In the first
 * three, a stage that decides when to move on runs beside a sender that keeps taking waiting
 * soldiers into the player's army. The stages meet in the mode's two armies and in `IsWin`, which
 * the battle stage writes. Fighters are held by handles between frames, because they may die
 * before their turn comes. A fight that is decided during the advance still passes through the
 * battle stage, which settles the outcome.
 */
#include "game/flow/d_battle_fight_procedure.h"

#include "config/config_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/units/fight_character_default.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "game/units/formation/camp_info.h"
#include "game/units/formation/formation_component.h"

namespace Game::General::Procedures::Default {
namespace {

using Engine::Time;
using RunTools::Mode;
using Fighter = LifeHandle<FightCharacterDefault>;
using State = GmProcedureState;

void SetFollowFormation(bool isFollowing)
{
    Mode().PlayerCampInfo->SetFollowFormation(isFollowing);
    Mode().EnemyCampInfo->SetFollowFormation(isFollowing);
}

/// All at once, so that the army is laid out only once. The pool may have given a dead one's body to another by now.
void HandOver(MDefaultCampInfo& army, const std::vector<Fighter>& fighters)
{
    std::vector<FightCharacterDefault*> living;
    for (const Fighter& fighter : fighters) {
        if (fighter && !fighter->IsKilled())
            living.push_back(fighter.Get());
    }
    Mode().AddFightCharacters(army, living);
    for (FightCharacterDefault* fighter : living)
        fighter->FightAIEnable();
}

// False also when there is no wall fighter: a missing wall does not count as a fallen one.
bool IsWallKilled()
{
    const FightChengQiangDefault* wall = RunTools::WallFighter();
    return wall && wall->IsKilled();
}

bool DoEnemiesRemain()
{
    return Mode().GetFightPowerTypeCount(FightPowerType::Enemy) > 0;
}

bool HasInfantry(FightPowerType side)
{
    constexpr std::array infantry{FightMaskType::BuBing};
    return Mode().GetFightLockCountByLayerMask(FightLayers::MaskOf(side, infantry)) > 0;
}

std::string PointText(Vec3 point)
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

/// The enemies appear one after another, while both armies take up their formations.
class ArrayingStage final : public GameModeProcedureExecute {
public:
    explicit ArrayingStage(const DBattleFightProcedure& root) : Root(root) {}

    void Start() override
    {
        GameModeDefault& mode = Mode();
        // The stage index stretches this phase: index 0 gives 13 seconds, index 2 gives 13 + 3 * 2
        // = 19.
        _totalTime = TotalTime + SecondsPerStage * static_cast<float>(mode.Save->GetStageIndex());
        const Vec3 playerPoint = mode.GetPlayerFormationPoint();
        const Vec3 enemyPoint = mode.GetEnemyFormationPoint();
        mode.PlayerCampInfo->RootFormation->SetPosition(playerPoint);
        mode.EnemyCampInfo->RootFormation->SetPosition(enemyPoint);
        SetFollowFormation(true);

        Enemys.clear();
        EnemyGenerates.clear();
        // `insert` takes an unsigned count, so a negative `Number` is raised to 0 instead of
        // turning into a huge one. Rows of 3 and 2 leave five keys in the queue, in table order.
        for (const cfg::Bean::EnemyCreate& create : Root.Info.WaveInfo.Create)
            EnemyGenerates.insert(EnemyGenerates.end(), std::max(create.Number, 0), create.Key);
        isRunning = false;
        EnemyCount = static_cast<int>(EnemyGenerates.size());
        // The enemies are spread over half of `TotalTime`: ten of them come 6.5 / 10 = 0.65
        // seconds apart, and the rest of the phase is left for forming up. The lower bound of 1
        // avoids a division by zero in an empty wave.
        interval = TotalTime * 0.5f / static_cast<float>(std::max(EnemyCount, 1));
        Log::Info("[ArrayingStage][Start] {0} {1}", PointText(playerPoint), PointText(enemyPoint));
    }

    int Execute() override
    {
        _time += Time::Delta();
        _totalTime -= Time::Delta();
        // A loop and not a single step: after a long frame several enemies may be due, and the
        // time left over counts towards the next.
        while (_time > interval && !EnemyGenerates.empty()) {
            _time -= interval;
            CreateNextEnemy();
        }
        // `Enemys` still counts those who have died since, so the total is reached whatever
        // happens to them. An empty wave passes at once, with nobody to hand over.
        if (!isRunning && std::ssize(Enemys) >= EnemyCount) {
            isRunning = true;
            HandOver(*Mode().EnemyCampInfo, Enemys);
        }
        return _totalTime < 0 ? State::EndTrue : State::Loop;
    }

    void End() override
    {
        Enemys.clear();
        SetFollowFormation(false);
    }

private:
    static constexpr float TotalTime = 13;
    /// The farther the wall, the longer the soldiers' way.
    static constexpr float SecondsPerStage = 3;

    void CreateNextEnemy()
    {
        const std::string key = std::move(EnemyGenerates.front());
        EnemyGenerates.pop_front();
        FightCharacterDefault& enemy = GameTools::EnemyGenerate(Mode(), Manager::GameTables().TBEnemy[key]);
        enemy.SetPosition(Mode().GetEnemyFightPoint());
        Enemys.emplace_back(enemy);
        enemy.SetPower(FightPowerType::Enemy);
    }

    const DBattleFightProcedure& Root;
    float interval = 0;
    float _time = 0;
    int EnemyCount = 0;
    float _totalTime = 0;
    std::deque<std::string> EnemyGenerates;
    std::vector<Fighter> Enemys;
    /// The enemies have been handed to their army.
    bool isRunning = false;
};

/// Takes the soldiers who have walked out into the player's army.
class SendSoliderStage final : public GameModeProcedureExecute {
public:
    // The phases pass the largest float. Taking a frame's time from it changes nothing at that
    // size, so the sender does not end a phase.
    explicit SendSoliderStage(float totalTime) : TotalTime(totalTime) {}

    void Start() override
    {
        GameModeProcedureExecute::Start();
        _loopTime = TotalTime;
    }

    int Execute() override
    {
        _time += Time::Delta();
        if (_time > Interval) {
            _time = 0;
            std::vector<Fighter> newcomers;
            // `exchange` leaves an empty queue behind, so a queued soldier is looked at once.
            // Those who already belong to a formation are dropped, not queued again.
            for (const Fighter& soldier : std::exchange(RunTools::Troops().WaitFightQuery, {})) {
                if (soldier && !soldier->CFormation().BelongFormation())
                    newcomers.push_back(soldier);
            }
            HandOver(*Mode().PlayerCampInfo, newcomers);
        }
        _loopTime -= Time::Delta();
        return _loopTime <= 0 ? State::EndTrue : State::Loop;
    }

private:
    static constexpr float Interval = 0.3f;

    float _time = 0;
    float _loopTime = 0;
    float TotalTime;
};

/// The enemy marches on the wall in formation. Each arm of either army breaks ranks once it has a foe in range.
class ArrayingAdvancementStage final : public GameModeProcedureExecute {
public:
    void Start() override
    {
        GameModeProcedureExecute::Start();
        SetFollowFormation(true);
        if (const GBuildBlockAchieve* wall = Mode().GetChengQiang(false)) {
            auto& enemies = *Mode().EnemyCampInfo->RootFormation;
            // The offset is measured from `RootPosition`: with the wall at x 8 and the root at x
            // 20 it is 8 - 20 + 1 = -11, which aims at x 9, one unit beyond the wall.
            enemies.SetOffsetPosition({wall->Node().Position().x - enemies.RootPosition.x + 1, 0});
        }
        IsStopAdvancement = false;
        _elapsedTime = 0;
        Event::Bus().AddListener<Notice>({this, &ArrayingAdvancementStage::OnNotice});
    }

    int Execute() override
    {
        if (!HasInfantry(FightPowerType::Enemy) || !HasInfantry(FightPowerType::Player))
            SetFollowFormation(false);
        _elapsedTime += Time::Delta();
        const bool isOver = _elapsedTime >= MaxAdvancementTime || IsWallKilled() || !DoEnemiesRemain();
        return isOver || IsStopAdvancement ? State::EndTrue : State::Loop;
    }

    void End() override
    {
        SetFollowFormation(false);
        Event::Bus().RemoveListener<Notice>({this, &ArrayingAdvancementStage::OnNotice});
    }

private:
    using Notice = Event::DFightFormationEvent;

    static constexpr float MaxAdvancementTime = 20;

    // A notice counts if its fighter stands in the root formation of one of the armies. Coming
    // into soldiers' range frees that arm of that army alone; another kind of notice ends the
    // whole advance, but only from the enemy's side.
    void OnNotice(const Notice& notice)
    {
        // Null for a notice without a fighter; it then matches neither army's root, so `Fight` is
        // not dereferenced below.
        const auto* root = notice.Fight ? notice.Fight->CFormation().GetRoot() : nullptr;
        for (MDefaultCampInfo* army : {Mode().PlayerCampInfo.get(), Mode().EnemyCampInfo.get()}) {
            if (root != army->RootFormation.get())
                continue;
            if (notice.Type == Notice::NoticeType::进入士兵攻击范围)
                army->SetFollowFormation(notice.Fight->Arm, false);
            else if (army->Power == FightPowerType::Enemy)
                IsStopAdvancement = true;
        }
    }

    bool IsStopAdvancement = false;
    float _elapsedTime = 0;
};

/// Lasts until the wall falls or no enemy is left.
class ArrayingBattleStage final : public GameModeProcedureExecute {
public:
    explicit ArrayingBattleStage(DBattleFightProcedure& root) : Root(root) {}

    void Start() override
    {
        GameModeProcedureExecute::Start();
        SetFollowFormation(false);
        Root.IsWin = true;
    }

    int Execute() override
    {
        // The wall decides first: if it falls in the same frame as the last enemy, the wave is
        // lost.
        Root.IsWin = !IsWallKilled();
        return Root.IsWin && DoEnemiesRemain() ? State::Loop : State::EndTrue;
    }

    void End() override
    {
        GameModeProcedureExecute::End();
        SetFollowFormation(false);
    }

private:
    DBattleFightProcedure& Root;
};

class ArrayingBattleKill final : public GameModeProcedure::KillProcedureExecute {};

} // namespace

// Two of the stages keep a reference to this object, and `Info` refers to the caller's row, so
// both must stay in place while the fight runs.
DBattleFightProcedure::DBattleFightProcedure(const cfg::data::Levels& info) : Info(info)
{
    const auto addPhase = [this](int state, std::shared_ptr<GameModeProcedureExecute> phase, int next) {
        // The phase has a sender of its own, and ends when its stage reports success.
        const auto sender = std::make_shared<SendSoliderStage>(std::numeric_limits<float>::max());
        Procedures.Add(state, {.Executes = {std::move(phase), sender},
                               .ExecuteType = ProcedureExecuteType::ParallelAnyTrue,
                               .EndTrueState = next});
    };
    addPhase(Procedure::布阵, std::make_shared<ArrayingStage>(*this), Procedure::布阵推进);
    addPhase(Procedure::布阵推进, std::make_shared<ArrayingAdvancementStage>(), Procedure::战斗中);
    addPhase(Procedure::战斗中, std::make_shared<ArrayingBattleStage>(*this), Procedure::战斗结束);
    Procedures.Add(Procedure::战斗结束, {.Executes = {std::make_shared<ArrayingBattleKill>()}});
}

} // namespace Game::General::Procedures::Default
