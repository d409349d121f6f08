/*
 * Three game-wide rules whose bonus follows from the present board or attributes. Each recomputes
 * in OnUpdateAttribute, run once on enabling and again from a board watch or attribute callbacks.
 * The first two take back the effects they hold before applying new ones, so a repeated run
 * replaces the bonus and doesn't add to it. The third compares its new selection with the last one
 * and touches just the buildings that came or went.
 */
#include "game/triggers/computed_bonuses.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/board_queries.h"
#include "game/triggers/kind_support.h"
#include "game/triggers/trigger_build_base.h"
#include "game/triggers/trigger_factory.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"

#include <fmt/core.h>

namespace Game::Trigger::Game {
namespace {

using namespace Manager::BuildType;

/// By class.
constexpr const char* DrawWeightAttributes[] = {"GKeJiShengHuoWeight", "GKeJiShengChanWeight", "GKeJiJunShiWeight"};

// Has to follow every change to a building's edits, so that its triggers take their parameters
// from the edited rule.
void Reread(const GBuildBlockAchieve& building)
{
    for (const auto& trigger : TriggerTools::Gets<TriggerBuildBase>(building.Triggers))
        trigger->UpdateParameter();
}

} // namespace

void TG_S_S_ShiDiKaoCha::Validate()
{
    RequireBuildKeys(GetP2DArray(0));
    GetP2DInt(1, 0);
}

void TG_S_S_ShiDiKaoCha::OnEnable()
{
    _board.Start({this, &TG_S_S_ShiDiKaoCha::OnUpdateAttribute});
    OnUpdateAttribute();
}

void TG_S_S_ShiDiKaoCha::OnDisable()
{
    _specs.TakeBack();
    CacheBuildWeight.Clear();
    _board.Stop();
}

void TG_S_S_ShiDiKaoCha::OnUpdateAttribute()
{
    if (!FindMode())
        return;
    _specs.TakeBack();
    // Only classes that some neighbour contributed to are in the totals, so the others get no
    // effect at all. The class code doubles as the index into the attribute names.
    for (const auto& [code, total] : GetWeights()) {
        _specs.Apply(*Mode().ASC, GasTools::GetEffectCustom(0, DrawWeightAttributes[code], static_cast<float>(total),
                                                            false, CustomFrontName));
    }
}

// Rebuilds the cache from nothing and returns the sums over all surveying buildings. With weight
// 5, a neighbour of two classes adds 5 to each of them, and one standing beside two surveying
// buildings counts for both.
SlotMap<int, int> TG_S_S_ShiDiKaoCha::GetWeights()
{
    const int weight = GetP2DInt(1, 0);
    SlotMap<int, int> totals;
    CacheBuildWeight.Clear();
    for (GBuildBlockAchieve* building : PlacedBuildings(KeyIn(GetP2DArray(0)))) {
        // The three zero entries also serve as the filter: their keys select the neighbours and
        // keep any other class code out of the totals.
        auto& collected = CacheBuildWeight[building] = {{JunShi, 0}, {ShengChan, 0}, {ShengHuo, 0}};
        for (const GBuildBlockAchieve* neighbour : Neighbours(*building, Around::Cross, ClassIn(collected.Keys()))) {
            for (const int code : neighbour->Info->Classifieds) {
                if (collected.Contains(code)) {
                    collected[code] += weight;
                    totals[code] += weight;
                }
            }
        }
    }
    return totals;
}

void G_GGE_ShiWuManZuBeiLv::Validate()
{
    for (const std::string& key : GetP2DArray(0))
        AttributeRow(key);
}

// Register and unregister both go through this list, so an attribute added here is covered by
// both. The formula depends on the rate, the food and the two population figures.
std::array<GAS::Runtime::AttributeBase*, 4> G_GGE_ShiWuManZuBeiLv::Inputs()
{
    auto& numbers = Mode().Attribute();
    return {&numbers.GShiWuManZuBeiLv, &numbers.GShiWuZhi, &numbers.GJuMin, &numbers.GShiBing};
}

void G_GGE_ShiWuManZuBeiLv::OnEnable()
{
    for (GAS::Runtime::AttributeBase* input : Inputs())
        input->RegisterPostCurrentValueChange({this, &G_GGE_ShiWuManZuBeiLv::OnInputChanged});
    OnUpdateAttribute();
}

void G_GGE_ShiWuManZuBeiLv::OnDisable()
{
    for (GAS::Runtime::AttributeBase* input : Inputs())
        input->UnregisterPostCurrentValueChange({this, &G_GGE_ShiWuManZuBeiLv::OnInputChanged});
    _specs.TakeBack();
}

void G_GGE_ShiWuManZuBeiLv::OnInputChanged(GAS::Runtime::AttributeBase&, float, float)
{
    // The recomputation is queued and not run here, inside the attribute's own change callback.
    MainThreadDispatcher::Instance().EnqueueOne({this, &G_GGE_ShiWuManZuBeiLv::OnUpdateAttribute});
}

void G_GGE_ShiWuManZuBeiLv::OnUpdateAttribute()
{
    // A recomputation may still be waiting in the queue when the rule ends.
    if (!IsEnable || !FindMode())
        return;
    _specs.TakeBack();
    const auto& numbers = Mode().Attribute();
    const float food = numbers.GShiWuZhi.CurrentValue();
    const auto population = static_cast<float>(Mode().RenKo());
    // Reset before the early return, so that without a surplus the last bonus doesn't linger in
    // Value. The same test keeps the division from meeting a population of zero.
    Value = 0;
    if (population <= 0 || food <= population)
        return;
    // Example: a rate of 0.5 with 150 food for 100 people gives 0.5 * (1.5 - 1) * 100 = 25.
    Value = numbers.GShiWuManZuBeiLv.CurrentValue() * (food / population - 1) * 100;
    for (const std::string& key : GetP2DArray(0))
        _specs.Apply(*Mode().ASC, GasTools::GetEffectCustom(0, key, Value, true, CustomFrontName));
}

void TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::Validate()
{
    RequireBuildKeys(GetP2DArray(0));
    RequireEditable(ReadEdit(*this, 1));
}

void TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::OnEnable()
{
    // The parameters are copied once here; later board updates work from these members.
    Needs1 = GetP2DArray(0);
    Needs2 = GetP2DString(1, 0);
    EditValue = ReadEdit(*this, 1);
    _board.Start({this, &TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::OnUpdateAttribute});
    OnUpdateAttribute();
}

void TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::OnDisable()
{
    _board.Stop();
    // Handles can have lost their building since the last update, hence the check.
    for (const auto& building : std::exchange(Effects, {})) {
        if (building) {
            building->EditValues.Remove(EditKey());
            Reread(*building);
        }
    }
}

// New buildings get the edit, those that dropped out lose it, and those in both sets are left
// alone, which spares them a reread. Effects must keep the old set until both loops are through.
void TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::OnUpdateAttribute()
{
    Buildings wanted = GetEffectBuilds();
    for (const auto& building : wanted) {
        if (Effects.Contains(building))
            continue;
        // Clearing the key first keeps the added value from counting twice.
        building->RemoveAllEditValues(EditKey());
        building->AddEditValue(EditKey(), EditValue);
        Reread(*building);
    }
    for (const auto& building : Effects) {
        if (building && !wanted.Contains(building)) {
            building->RemoveAllEditValues(EditKey());
            Reread(*building);
        }
    }
    Effects = std::move(wanted);
}

// Being a set, the result holds a building once even when it stands near several sources, so it
// gets a single edit.
auto TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::GetEffectBuilds() const -> Buildings
{
    Buildings wanted;
    for (GBuildBlockAchieve* source : PlacedBuildings(KeyIn(Needs1))) {
        for (GBuildBlockAchieve* neighbour : Neighbours(*source, Around::Square, KeyIn({Needs2}))) {
            if (neighbour->IsActivate)
                wanted.Add(neighbour);
        }
    }
    return wanted;
}

// The ID keeps the edits of rules with different IDs apart on the same building.
std::string TG_S_ZengJiaJianZhuXingWei_ZhiDingPan_Square::EditKey() const
{
    return fmt::format("TG_S_ZengJiaJianZhuXingWei_ZhiDingPan:{0}", ID);
}

} // namespace Game::Trigger::Game
