/*
 * Keeps a building rule's parameter in step with the edits made to it, and ties its listening to
 * the building's life. A change of row, a start and an update event all lead to SetParameter,
 * which reads the text anew and lays the edits over it. The mode holds edits by table row, the
 * building holds its own by writer. SetTbBuild must come before an edit can apply, and SetBuild
 * before the start, which subscribes through the building.
 */
#include "game/triggers/trigger_build_base.h"

#include "config/economy_records.h"
#include "engine/core/number_text.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"

void TriggerBuildBase::SetBuild(GBuildBlockBuilder& build)
{
    Build = build;
}

void TriggerBuildBase::SetTbBuild(const cfg::data::Build* build)
{
    TbBuild = build;
    UpdateParameter();
}

TriggerBase& TriggerBuildBase::SetParameter(std::string value)
{
    TriggerBase::SetParameter(std::move(value));
    // Edits are looked up by row, so a trigger that has none yet keeps the plain text.
    if (!TbBuild)
        return *this;
    if (const auto* mode = FindMode()) {
        if (const auto* edits = mode->BuildTriggerValues.Find(TbBuild))
            ApplyEdits(*edits);
    }
    if (Build) {
        for (const auto& [writer, edits] : Build->EditValues)
            ApplyEdits(edits);
    }
    return *this;
}

void TriggerBuildBase::ApplyEdits(const std::vector<BuildTriggerValue>& edits)
{
    for (const BuildTriggerValue& edit : edits) {
        if (edit.Index != Index)
            continue;
        // Z counts only for a 3D parameter. A cell of 10 with edits of 5 and 0.5 ends as 15.5.
        // With neither grid, value() throws.
        std::string& cell = Param3D ? Param3D->At(edit.X, edit.Y, edit.Z) : Param2D.value().At(edit.X, edit.Y);
        // Read as a float, so that an edit with a fraction does not stop the next one.
        cell = Engine::FloatText(Engine::ParseFloat(cell) + edit.Value);
    }
}

void TriggerBuildBase::OnBuildStartTrigger()
{
    _isStarted = true;
    // It has not heard of the edits made while its building was going up.
    UpdateParameter();
    // The end must remove these same pairs of object and method, while Build is still set.
    Build->OnShuXingChanChuUpdateAction += {this, &TriggerBuildBase::OnBuildShuXingChanChuUpdate};
    Event::Bus().AddListener<Event::UpdateBuildTriggerEvent>({this, &TriggerBuildBase::OnUpdateBuildTriggerEvent});
}

void TriggerBuildBase::OnBuildEndTrigger()
{
    _isStarted = false;
    Build->OnShuXingChanChuUpdateAction -= {this, &TriggerBuildBase::OnBuildShuXingChanChuUpdate};
    Event::Bus().RemoveListener<Event::UpdateBuildTriggerEvent>({this, &TriggerBuildBase::OnUpdateBuildTriggerEvent});
}

GAS::Runtime::AbilitySystemComponent& TriggerBuildBase::GetASCRole(int role) const
{
    if (role != 0 && role != 1)
        throw Engine::ArgumentError("an attribute's role is 0 or 1, not " + std::to_string(role));
    // Role 0 throws without a running game; role 1 needs a building to have been set.
    return role == 0 ? *Mode().ASC : *Build->ASC;
}

int TriggerBuildBase::Workers() const
{
    if (Build)
        return Build->JuMinWorker();
    return TbBuild ? TbBuild->MaxPopulation : 0;
}

bool TriggerBuildBase::IsBuildingComplete() const
{
    return Build && Build->Stage() == GBuildStage::Completion;
}

void IBuildEnableDisable::EvaluateGate() const
{
    if (const auto gate = IbEnableActivator)
        gate->Trigger();
}
