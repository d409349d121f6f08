#include "engine/scene/class_registry.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/units/ai/fighter_task.h"
#include "gas/runtime/ability_system_component.h"

namespace Game::Character::AI {
namespace {

/// A leaf that concerns some kinds of foe.
class FoeKindsTask : public FighterTask {
public:
    std::vector<FightMaskType> MaskTypes;
    DESCRIBE_FIELDS(MaskTypes)

protected:
    void Awake() override { _masks = FoeMask(MaskTypes); }

    bool IsOfTheKinds(const FightCharacterBase& other) const { return GameTools::IsMask(_masks, other.Node().Layer); }

    /// The nearest fighter on those layers that may be locked; the first of equals.
    FightCharacterBase* FindNearest(Engine::LayerMask layers) const
    {
        const Vec3 position = Fight->GetPosition();
        FightCharacterBase* nearest = nullptr;
        float least = std::numeric_limits<float>::infinity();
        Fight->Mode().ForEachFightLockByLayerMask(layers, [&](FightCharacterBase& other) {
            const Vec3 way = other.GetPosition() - position;
            const float squared = glm::dot(way, way);
            // The registry's grouping is a frame old.
            const bool isStillThere = other.Node().IsActiveInScene() && GameTools::IsMask(layers, other.Node().Layer);
            if (squared < least && isStillThere && &other != Fight) {
                least = squared;
                nearest = &other;
            }
            return false;
        });
        return nearest;
    }

    Engine::LayerMask _masks = 0;
};

} // namespace

namespace Lock {

/// Whether the fighter has a target of those kinds.
class DAIIsLockedTarget final : public FoeKindsTask {
    TaskStatus Update() override
    {
        const FightCharacterBase* target = CTarget->GetTarget();
        return SuccessIf(target && IsOfTheKinds(*target));
    }
};

/// Locks the nearest foe of the first of the kinds that has any, however far that is.
class DAIPriorityLocked final : public FoeKindsTask {
    void Awake() override
    {
        for (const FightMaskType kind : MaskTypes)
            _priorityLayers.push_back(FoeMask({kind}));
    }

    TaskStatus Update() override
    {
        for (const Engine::LayerMask layer : _priorityLayers) {
            if (FightCharacterBase* nearest = FindNearest(layer); nearest && CTarget->AddTarget(nearest))
                return TaskStatus::Success;
        }
        return TaskStatus::Failure;
    }

    std::vector<Engine::LayerMask> _priorityLayers;
};

/// Locks the nearest foe of those kinds.
class DAIRecentlyLocked final : public FoeKindsTask {
    TaskStatus Update() override
    {
        FightCharacterBase* nearest = FindNearest(_masks);
        if (nearest)
            CTarget->AddTarget(nearest);
        return SuccessIf(nearest != nullptr);
    }
};

} // namespace Lock

namespace Fight {

/// Lets go of the target when another foe of those kinds has just hit the fighter.
class DAIClearTargetOnNonTargetedAttack final : public FoeKindsTask {
    TaskStatus Update() override
    {
        const auto source =
            Fight->GetDataFrame<Handle<GAS::Runtime::AbilitySystemComponent>>(CharacterDataTypes::攻击自己的角色);
        const auto* attacker = source ? source->Node().GetComponent<FightCharacterBase>() : nullptr;
        if (!attacker || !IsOfTheKinds(*attacker) || CTarget->GetTarget() == attacker)
            return TaskStatus::Failure;
        CTarget->ClearTarget();
        return TaskStatus::Success;
    }
};

} // namespace Fight

void RegisterLockTasks()
{
    Engine::ClassRegistry::Register<Lock::DAIIsLockedTarget, Lock::DAIPriorityLocked, Lock::DAIRecentlyLocked,
                                    Fight::DAIClearTargetOnNonTargetedAttack>();
}

} // namespace Game::Character::AI
