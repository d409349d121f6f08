/*
 * Drives the wave cycle of a run: peace, fight and return repeat until a failure or the end of a
 * fight leads to settlement. The constructor lays down the states and hands this object to the
 * stages that need it. Wave numbers are turned into positions in `Levels` by one method, on which
 * the sums of time and health build, so endless waves count there too. The rest are helpers for
 * equipment skins and for switching builders' work.
 */
#include "game/flow/d_battle_stage_procedure.h"

#include "config/config_manager.h"
#include "engine/core/shared.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/allies_update_action.h"
#include "game/flow/ending_stages.h"
#include "game/flow/fight_end_stage.h"
#include "game/flow/fight_stages.h"
#include "game/flow/mercenary_update_action.h"
#include "game/flow/peace_stage.h"
#include "game/flow/run_tools.h"
#include "game/flow/skin_variant.h"
#include "game/mode/game_mode_default.h"

namespace Game::General::Procedures::Default {
namespace {

// Points into the table's own rows, so it holds good only while the tables stay loaded. Rows of
// equal `Sort` keep the table's order.
struct SortedDress {
    std::vector<const cfg::data::EquipDressInfo*> Rows;

    SortedDress()
    {
        for (const auto& row : Manager::GameTables().TBEquipDressInfo.DataList)
            Rows.push_back(&row);
        std::ranges::stable_sort(Rows, std::greater(), &cfg::data::EquipDressInfo::Sort);
    }
};

/// The sum of a field over the rows of the waves 0 to `index`. `sums` keeps every partial sum.
template <class Number>
Number SumUpTo(const DBattleStageProcedure& cycle, int index, Number cfg::data::Levels::*field,
               SlotMap<int, Number>& sums)
{
    if (const Number* known = sums.Find(index))
        return *known;
    // Waves of 60, 90 and 90 give 240 for index 2 and store 60, 150 and 240. An index below 0
    // skips the loop and gives 0. A stored sum is not worked out again, so the wave lists must be
    // filled before the first call.
    Number sum = 0;
    for (int wave = 0; wave <= index; ++wave) {
        const int row = cycle.GetLevelIndex(wave);
        // Past the last wave the sum stays at what the existing waves gave, and is not stored for
        // the later index.
        if (row < 0)
            break;
        sum += cycle.Levels[row]->*field;
        sums.TryAdd(wave, sum);
    }
    return sum;
}

void SwitchWork(const std::vector<std::string>& buildKeys, bool isWorker)
{
    for (const std::string& key : buildKeys) {
        for (GBuildBlockBase* building : RunTools::Mode().GetBuildsByInfo(key)) {
            auto* builder = dynamic_cast<GBuildBlockBuilder*>(building);
            // Builders already in the wanted state are left alone, and buildings of other types
            // are passed over.
            if (builder && builder->IsWorker() != isWorker)
                builder->SetIsWorker(isWorker);
        }
    }
}

} // namespace

// The fight stage and the two update actions are members as well as entries in the state table, so
// that callers reach the very objects that run.
DBattleStageProcedure::DBattleStageProcedure()
    : MUpdateAction(std::make_shared<MercenaryUpdateAction>()),
      AUpdateAction(std::make_shared<AlliesUpdateAction>()),
      FightTimeStageProcedure(std::make_shared<FightTimeStage>(*this))
{
    using std::make_shared;
    const auto addFailure = [this](int state, std::string reason) {
        Procedures.Add(state, {.Executes = {make_shared<FightFailureStage>(std::move(reason))},
                               .EndTrueState = Procedure::游戏结算});
    };

    Procedures.Add(Procedure::和平, {.Executes = {make_shared<PeaceStage>(*this)}, .EndTrueState = Procedure::战斗中});
    Procedures.Add(Procedure::战斗中,
                   {.Executes = {make_shared<BatchPauseBuildWorkAction>(), make_shared<PlayerTroopsDataReset>(),
                                 FightTimeStageProcedure},
                    .ContinuousExecutes = {make_shared<PlayerTroopsAction>(std::numeric_limits<float>::max()),
                                           AUpdateAction, MUpdateAction},
                    .EndTrueState = Procedure::战斗结束,
                    .EndFalseState = Procedure::战斗失败});
    Procedures.Add(Procedure::战斗结束,
                   {.Executes = {make_shared<BatchResumeBuildWorkAction>(), make_shared<FightEndStage>(*this)},
                    .EndTrueState = Procedure::和平,
                    .EndFalseState = Procedure::游戏结算});
    addFailure(Procedure::战斗失败, "城墙被毁");
    addFailure(Procedure::村民死亡失败, "失去村民");
    addFailure(Procedure::主动结算失败, "主动结算");
    Procedures.Add(Procedure::游戏结算, {.Executes = {make_shared<GameSettlementStage>(*this)}});
}

void DBattleStageProcedure::OnStartProcedure()
{
    GameModeProcedure::OnStartProcedure();
    // Subscribed after the base has started, so entering the first state is not announced.
    OnCurrentStateUpdated += {this, &DBattleStageProcedure::OnStateUpdated};
}

void DBattleStageProcedure::OnEndProcedure()
{
    GameModeProcedure::OnEndProcedure();
    OnCurrentStateUpdated -= {this, &DBattleStageProcedure::OnStateUpdated};
}

void DBattleStageProcedure::OnStateUpdated(int oldState, int newState)
{
    Event::Bus().TriggerEvent(Event::GameStageProcedureUpdate{.OldId = oldState, .NewId = newState});
}

int DBattleStageProcedure::GetLevelIndex(int index) const
{
    if (index < std::ssize(Levels))
        return index;
    if (EndlessLevels.empty())
        return -1;
    // With 10 rows and 3 endless ones, wave 14 gives (14 - 10) % 3 = 1, the second endless row.
    // Its position is then looked up in `Levels`, so an endless row must be listed there too.
    const cfg::data::Levels* row = EndlessLevels[(index - Levels.size()) % EndlessLevels.size()];
    return static_cast<int>(std::ranges::find(Levels, row) - Levels.begin());
}

int DBattleStageProcedure::GetCurLevelIndex() const
{
    return GetLevelIndex(RunTools::Mode().Save->GetLevelIndex());
}

bool DBattleStageProcedure::IsAllWavesBeaten() const
{
    return GetCurLevelIndex() < 0;
}

int DBattleStageProcedure::GetLevelTime(int index)
{
    return SumUpTo(*this, index, &cfg::data::Levels::ShowTime, TimeDic);
}

int DBattleStageProcedure::GetLastLevelTime()
{
    // During the first wave this asks for index -1, which gives 0.
    return GetLevelTime(RunTools::Mode().Save->GetLevelIndex() - 1);
}

float DBattleStageProcedure::GetELevelBloodPct(int index)
{
    // The fractions are added, not compounded: three waves of 0.1 give 0.3.
    return SumUpTo(*this, index, &cfg::data::Levels::BloodPctEndless, ELevelBloodDic);
}

DBattleFightProcedure* DBattleStageProcedure::GetDBattleStageProcedure() const
{
    return FightTimeStageProcedure->Fight();
}

const std::vector<const cfg::data::EquipDressInfo*>& DBattleStageProcedure::SortedEquipDressList()
{
    return Engine::Shared<SortedDress>().Rows;
}

std::string DBattleStageProcedure::GetSkinEquipKey(const std::string& baseKey)
{
    // The rows come by falling `Sort`, so among several activated variants of an item the one with
    // the highest `Sort` wins.
    for (const cfg::data::EquipDressInfo* row : SortedEquipDressList()) {
        const auto variant = SkinVariant::Parse(row->Key);
        if (variant && variant->BaseKey == baseKey && variant->IsActivated())
            return row->Key;
    }
    return baseKey;
}

void DBattleStageProcedure::BatchPauseBuildWork(const std::vector<std::string>& buildKeys)
{
    SwitchWork(buildKeys, false);
}

void DBattleStageProcedure::BatchResumeBuildWork(const std::vector<std::string>& buildKeys)
{
    SwitchWork(buildKeys, true);
}

} // namespace Game::General::Procedures::Default
