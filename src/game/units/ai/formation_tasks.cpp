#include "engine/scene/class_registry.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/mode/game_mode_default.h"
#include "game/units/ai/fighter_task.h"
#include "game/units/formation/camp_info.h"

namespace Game::Character::AI {
namespace Formation {

constexpr float SlotTolerance = 0.01f;

/// Turns the fighter away from its camp's rear.
class DAIFacingFormationDirection final : public FighterTask {
    void Start() override { Face(CFormation->GetDirection() == General::Formation::FormationDirection::Left); }
};

/// Walks to the fighter's place in the formation, following it when it moves.
class DAIFollowFormation final : public FighterTask {
    void Start() override { Head(Fight->GetPosition()); }

    TaskStatus Update() override
    {
        const Vec3 slot = CFormation->GetPosition();
        if (glm::distance(slot, _lastTargetPosition) > SlotTolerance) {
            Head(slot);
            return TaskStatus::Running;
        }
        return CMove->HasReachedTarget() ? TaskStatus::Success : TaskStatus::Running;
    }

    void End() override { CMove->StopMove(); }

    void Head(Vec3 point)
    {
        _lastTargetPosition = point;
        MoveTo(point);
    }

    Vec3 _lastTargetPosition{0};
};

/// Reports to whoever commands the formation; that it stands in its place, only when it does.
class DAIFormationSEvent final : public FighterTask {
public:
    using NoticeType = Event::DFightFormationEvent::NoticeType;

    NoticeType TypeEvent = NoticeType::进入士兵攻击范围;
    DESCRIBE_FIELDS(TypeEvent)

private:
    TaskStatus Update() override
    {
        if (TypeEvent == NoticeType::移动到阵型位置 && !CFormation->IsNearFormation(SlotTolerance))
            return TaskStatus::Failure;
        Event::Bus().TriggerEvent(Event::DFightFormationEvent{.Type = TypeEvent, .Fight = Fight});
        return TaskStatus::Success;
    }
};

/// Whether its arm is to keep formation, or with `Not` whether it is free. Fails for a fighter that never keeps it.
class DAIIsFollowFormation final : public FighterTask {
public:
    bool Not = false;
    DESCRIBE_FIELDS(Not)

private:
    TaskStatus Update() override
    {
        if (!Fight->IsFollowFormation)
            return TaskStatus::Failure;
        const MDefaultCampInfo* camp = Fight->Mode().GetCampInfo(Fight->Power);
        return SuccessIf((camp && camp->IsFollowFormation(Fight->Arm)) != Not);
    }
};

} // namespace Formation

void RegisterFormationTasks()
{
    using namespace Formation;
    Engine::ClassRegistry::Register<DAIFacingFormationDirection, DAIFollowFormation, DAIFormationSEvent,
                                    DAIIsFollowFormation>();
}

} // namespace Game::Character::AI
