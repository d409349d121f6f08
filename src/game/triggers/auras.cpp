/*
 * Gives attribute effects to chosen buildings and keeps them in step with the board. The parameter
 * rows of a trigger name its sources, targets, range and effects, and the same rows feed both the
 * description and the selection. A message leads to an update, which gathers the buildings anew
 * and hands them to `AuraEffects`; that remembers what each building holds, so that it can be
 * taken back later. Switching off stops the messages first and takes the effects back afterwards,
 * so no late update can give them again.
 */
#include "game/triggers/auras.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/core/number_text.h"
#include "foundation/events/building_events.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/triggers/board_queries.h"
#include "game/triggers/kind_support.h"
#include "gas/game/gas_tools.h"

#include <fmt/core.h>

namespace Game::Trigger {
namespace {

std::vector<std::string> KeysOf(const TriggerBase& aura, int row)
{
    std::vector<std::string> keys;
    for (const int group : aura.FilledGroups(row))
        keys.push_back(aura.GetP3DString(row, group, 0));
    return keys;
}

std::vector<int> ClassesOf(const TriggerBase& aura, int row)
{
    std::vector<int> classes;
    for (const int group : aura.FilledGroups(row))
        classes.push_back(aura.GetP3DInt(row, group, 0));
    return classes;
}

AuraEffects::EffectList EffectsOf(const TriggerBase& aura, int row)
{
    AuraEffects::EffectList effects;
    // Each filled group is one effect: the attribute at position 0 and its magnitude at position
    // 1.
    for (const int group : aura.FilledGroups(row))
        effects.emplace_back(aura.GetP3DString(row, group, 0), aura.GetP3DFloat(row, group, 1));
    return effects;
}

template <class TextOfGroup>
std::string ListText(const TriggerBase& aura, int row, TextOfGroup textOf)
{
    std::string text;
    for (const int group : aura.FilledGroups(row))
        text += (group == 0 ? "" : ",") + textOf(group);
    return text;
}

std::string NamesText(const TriggerBase& aura, int row)
{
    return ListText(aura, row, [&](int group) { return BuildRow(aura.GetP3DString(row, group, 0)).Name; });
}

std::string ClassesText(const TriggerBase& aura, int row)
{
    return ListText(aura, row, [&](int group) { return Manager::BuildType::Name().at(aura.GetP3DInt(row, group, 0)); });
}

std::string EffectsText(const TriggerBase& aura, int row)
{
    return ListText(aura, row, [&](int group) {
        return AttributeText(aura.GetP3DFloat(row, group, 1), aura.GetP3DString(row, group, 0));
    });
}

std::string NearbyText(const TriggerBase& aura, const std::string& sources, const std::string& targets)
{
    // In these auras row 0 holds the sources, row 1 the targets and row 2 the effects.
    return sources + "附近的" + targets + "获得" + EffectsText(aura, 2);
}

/// The range is in that row, the effects are in the next.
std::string InRangeText(const TriggerBase& aura, int row)
{
    const int range = aura.GetP3DInt(row, 0, 0);
    // Range 0 is described as a cross, 1 as 3x3 and 2 as 5x5.
    const std::string shape = range == 0 ? "十字" : fmt::format("{0}x{0}", 2 * range + 1);
    return shape + "范围内的建筑获得" + EffectsText(aura, row + 1);
}

void AddAll(BuildingSet& set, const std::vector<GBuildBlockAchieve*>& buildings)
{
    for (GBuildBlockAchieve* building : buildings)
        set.Add(building);
}

bool IsActive(const GBuildBlockBase& block)
{
    // The cast is not checked at run time, so this test may only meet blocks that are a
    // `GBuildBlockAchieve`.
    return static_cast<const GBuildBlockAchieve&>(block).IsActivate;
}

BuildingTest Active(BuildingTest test)
{
    // The activity check comes first, so `test` sees active buildings only. It is moved into the
    // closure, which can therefore outlive this call.
    return [test = std::move(test)](const GBuildBlockBase& block) { return IsActive(block) && test(block); };
}

BuildingSet NeighboursOfAll(const BuildingTest& isSource, Around around, const BuildingTest& isTarget)
{
    BuildingSet selection;
    // The selections of all sources are joined. A target beside two sources still gets the effects
    // once, because `Follow` passes over buildings that it has on record.
    for (GBuildBlockAchieve* source : PlacedBuildings(isSource))
        AddAll(selection, Neighbours(*source, around, isTarget));
    return selection;
}

} // namespace

void AuraEffects::Follow(const BuildingSet& selection, const EffectList& effects, const std::string& frontName)
{
    // A copy of the keys from before the additions: entries can be removed during the second loop,
    // and newcomers need no check. A building that stays selected keeps the effects it was first
    // given, even if `effects` differs now.
    const auto recorded = _byBuilding.Keys();
    for (const auto& building : selection) {
        // One that is still being placed has no component yet; its own message brings it in.
        if (!_byBuilding.Contains(building) && building->ASC)
            Give(*building, effects, 1, frontName);
    }
    for (const auto& building : recorded) {
        if (!selection.Contains(building)) {
            // Taken back before the entry goes, since the entry is what knows the effects given.
            _byBuilding[building].TakeBack();
            _byBuilding.Remove(building);
        }
    }
}

void AuraEffects::Give(GBuildBlockAchieve& building, const EffectList& effects, float multiplier,
                       const std::string& frontName)
{
    // Adds to whatever the building already holds. Callers must therefore check the record or
    // clear it first, or the effects would pile up.
    HeldEffects& held = _byBuilding[building];
    for (const auto& [attribute, magnitude] : effects)
        held.Hold(GasTools::GApplyGameplayEffect(building, attribute, magnitude * multiplier, frontName));
}

void AuraEffects::TakeBackAll()
{
    // The member is emptied before the first effect is taken back, so anything that this sets off
    // finds no building on record.
    for (auto& [building, held] : std::exchange(_byBuilding, {}))
        held.TakeBack();
}

namespace Game {

void GameAura::OnEnable()
{
    _board.Start({this, &GameAura::OnUpdateAttribute});
    // Messages tell only of later changes; this covers the buildings that already stand.
    OnUpdateAttribute();
}

void GameAura::OnDisable()
{
    _board.Stop();
    Effects.TakeBackAll();
}

void GameAura::OnUpdateAttribute()
{
    // Without a mode nothing is given or taken back.
    if (FindMode())
        Effects.Follow(GetEffectBuilds(), EffectsOf(*this, EffectRow()), Key);
}

std::string TG_S_BA::GetDes()
{
    return NamesText(*this, 0) + "获得" + EffectsText(*this, 1);
}

BuildingSet TG_S_BA::GetEffectBuilds() const
{
    BuildingSet selection;
    // A source that is no longer active drops out of the selection, and so loses its effects at
    // the next update.
    AddAll(selection, PlacedBuildings(Active(KeyIn(KeysOf(*this, 0)))));
    return selection;
}

std::string TG_S_BA_FW::GetDes()
{
    return NamesText(*this, 0) + InRangeText(*this, 1);
}

BuildingSet TG_S_BA_FW::GetEffectBuilds() const
{
    BuildingSet selection;
    // Row 1 holds the range here, and every active source spreads over its own surroundings.
    const int range = GetP3DInt(1, 0, 0);
    for (const GBuildBlockAchieve* source : PlacedBuildings(Active(KeyIn(KeysOf(*this, 0)))))
        AddAll(selection, BuildingsInRange(*source, range));
    return selection;
}

std::string TG_S_BNB_A::GetDes()
{
    return NearbyText(*this, NamesText(*this, 0), NamesText(*this, 1));
}

void TG_S_BNB_A::OnEnable()
{
    _board.On<Event::BuildGSCompletionEnter>({this, &GameAura::OnUpdateAttribute});
    // Still needed after the extra subscription: it starts the board messages and makes the first
    // update.
    GameAura::OnEnable();
}

BuildingSet TG_S_BNB_A::GetEffectBuilds() const
{
    // Neither side is filtered by `Active`, so inactive sources and targets count as well.
    return NeighboursOfAll(KeyIn(KeysOf(*this, 0)), Around::Cross, KeyIn(KeysOf(*this, 1)));
}

std::string TG_S_BNB_Square_A::GetDes()
{
    return NearbyText(*this, NamesText(*this, 0), NamesText(*this, 1));
}

BuildingSet TG_S_BNB_Square_A::GetEffectBuilds() const
{
    return NeighboursOfAll(KeyIn(KeysOf(*this, 0)), Around::Square, KeyIn(KeysOf(*this, 1)));
}

std::string TG_S_CNB_A::GetDes()
{
    return NearbyText(*this, ClassesText(*this, 0), NamesText(*this, 1));
}

BuildingSet TG_S_CNB_A::GetEffectBuilds() const
{
    return NeighboursOfAll(ClassIn(ClassesOf(*this, 0)), Around::Cross, KeyIn(KeysOf(*this, 1)));
}

std::string TG_S_BNC_A::GetDes()
{
    return NearbyText(*this, NamesText(*this, 0), ClassesText(*this, 1));
}

BuildingSet TG_S_BNC_A::GetEffectBuilds() const
{
    // Only the targets must be active; a source counts either way.
    return NeighboursOfAll(KeyIn(KeysOf(*this, 0)), Around::Cross, Active(ClassIn(ClassesOf(*this, 1))));
}

void TG_S_BNWB_A::Validate()
{
    // The texts are dropped. Making them reads every building key of row 0 and every effect of row
    // 1, which is the point of the call.
    NamesText(*this, 0);
    EffectsText(*this, 1);
}

void TG_S_BNWB_A::OnEnable()
{
    const Engine::Action update{this, &TG_S_BNWB_A::OnUpdateAttribute};
    _workers.OncePerFrameOn<Event::UpdateBuildWorkerCount>(update);
    // The workers of a new or a loaded run are written without a message.
    _workers.On<Event::GameStart>(update);
    OnUpdateAttribute();
}

void TG_S_BNWB_A::OnDisable()
{
    _workers.Stop();
    Effects.TakeBackAll();
}

void TG_S_BNWB_A::OnUpdateAttribute()
{
    // `Follow` would leave a recorded building alone and so miss a changed count. Everything is
    // taken back and given anew with the present multiplier: a magnitude of 5 with two staffed
    // neighbours gives 10.
    Effects.TakeBackAll();
    for (const auto& [building, count] : GetBuildEffects()) {
        if (building->ASC)
            Effects.Give(*building, EffectsOf(*this, 1), static_cast<float>(count), Key);
    }
}

SlotMap<Handle<GBuildBlockAchieve>, int> TG_S_BNWB_A::GetBuildEffects() const
{
    const auto isStaffed = [](const GBuildBlockBase& block) {
        const auto* builder = dynamic_cast<const GBuildBlockBuilder*>(&block);
        // The cast yields null for a block that is no builder, and such a neighbour does not
        // count.
        return builder && builder->ASC && builder->JuMinWorker() > 0;
    };
    SlotMap<Handle<GBuildBlockAchieve>, int> counts;
    for (GBuildBlockAchieve* building : PlacedBuildings(KeyIn(KeysOf(*this, 0)))) {
        // Buildings without a staffed neighbour are left out, so a stored count is at least 1.
        if (const auto staffed = Neighbours(*building, Around::Cross, isStaffed); !staffed.empty())
            counts[building] = static_cast<int>(staffed.size());
    }
    return counts;
}

} // namespace Game

namespace Build {

std::string TBP_S_BA_FW2::GetDes()
{
    return InRangeText(*this, 0);
}

void TBP_S_BA_FW2::OnBuildStartTrigger()
{
    TriggerBuildBase::OnBuildStartTrigger();
    _board.Start({this, &TBP_S_BA_FW2::OnBuildUpdateWorker});
    OnBuildUpdateWorker();
}

void TBP_S_BA_FW2::OnBuildEndTrigger()
{
    TriggerBuildBase::OnBuildEndTrigger();
    _board.Stop();
    ClearBuff();
}

void TBP_S_BA_FW2::OnBuildUpdateWorker()
{
    // An early return leaves effects already given as they are.
    if (!IsBuildingComplete() || !FindMode())
        return;
    // Read before the selection is made, because `GetEffectBuilds` uses the stored range.
    _rangeValue = GetP3DInt(0, 0, 0);
    Effects.Follow(GetEffectBuilds(), EffectsOf(*this, 1), Build->Info ? Build->Info->Key : CustomFrontName);
}

BuildingSet TBP_S_BA_FW2::GetEffectBuilds() const
{
    BuildingSet selection;
    AddAll(selection, BuildingsInRange(*Build, _rangeValue));
    return selection;
}

void TBP_S_BA_FW::OnBuildStartTrigger()
{
    // The activator and its condition are set up before the base class starts, whose start makes
    // the first update. The condition holds while the building has at least one worker.
    IbEnableActivator = std::make_shared<MultiConditionActivator>();
    IbEnableActivator->AddStateUpdate({this, &TBP_S_BA_FW::OnStateUpdateIbEnableActivator});
    IbEnableActivator->AddCondition({this, [this] { return Workers() > 0; }}, IBuildEnableEnum::No_JuMinWorker);
    TBP_S_BA_FW2::OnBuildStartTrigger();
}

void TBP_S_BA_FW::OnBuildUpdateWorker()
{
    // Board messages keep coming while the building is without workers; they must not bring the
    // effects back.
    if (Enable)
        TBP_S_BA_FW2::OnBuildUpdateWorker();
}

void TBP_S_BA_FW::OnStateUpdateIbEnableActivator(MultiConditionActivator&, bool state)
{
    // The new state is stored before the update below, which would return at once if `Enable` were
    // still false. A repeated true changes nothing, while every false clears the effects.
    const bool wasEnabled = std::exchange(Enable, state);
    if (!state)
        ClearBuff();
    else if (!wasEnabled)
        OnBuildUpdateWorker();
}

} // namespace Build
} // namespace Game::Trigger
