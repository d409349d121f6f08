/*
 * Sends allies in two ways: Execute counts time and sends one per period, and OnDamage sends a
 * group at the first hit on the wall after Start. Each way depends on a tag of its own, and
 * Execute always asks to be looped, so the action does not end itself.
 */
#include "game/flow/allies_update_action.h"

#include "engine/core/clock.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/flow/deployment.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace Game::General::Procedures::Default {
namespace {

using DamageMessage = Event::Fight_OnNormalDamage_Damage;
using RunTools::Mode;

constexpr int EmergencyGroupSize = 5;

} // namespace

void AlliesUpdateAction::Start()
{
    GameModeProcedureExecute::Start();
    _time = 0;
    ChengQiang = RunTools::WallFighter();
    if (Mode().HasGTig(GTigsEnum::紧急援助))
        Event::Bus().AddListener<DamageMessage>({this, &AlliesUpdateAction::OnDamage});
    IsUseSkill = false;
}

int AlliesUpdateAction::Execute()
{
    if (!Mode().HasGTig(GTigsEnum::援军启用))
        return GmProcedureState::Loop;
    _time += Engine::Time::Delta();
    if (const float period = Mode().Attribute().GAlliesTime.CurrentValue(); period < _time) {
        // Subtracting the period keeps the overshoot: at 10.2 seconds with a period of 10, 0.2
        // carries over. At most one ally comes per call.
        _time -= period;
        Deployment::SendAlly();
    }
    return GmProcedureState::Loop;
}

void AlliesUpdateAction::End()
{
    GameModeProcedureExecute::End();
    ChengQiang = nullptr;
    Event::Bus().RemoveListener<DamageMessage>({this, &AlliesUpdateAction::OnDamage});
}

void AlliesUpdateAction::OnDamage(const DamageMessage& message)
{
    // A missing wall is ruled out before its ability component is compared with the target.
    if (IsUseSkill || !ChengQiang || message.Target != ChengQiang->ASC)
        return;
    // Set before sending, so that a hit reported meanwhile would not call a second group.
    IsUseSkill = true;
    for (int sent = 0; sent < EmergencyGroupSize; ++sent)
        Deployment::SendAlly();
}

} // namespace Game::General::Procedures::Default
