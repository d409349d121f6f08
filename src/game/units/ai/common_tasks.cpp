/*
 * Holds the general leaves of the fighters' behaviour trees: conditions on the mode, the sides and
 * the troops left, and a turn towards the target. Their public fields are described as settings,
 * and their results come from the fighter or the mode at the moment of asking. RegisterCommonTasks
 * hands the classes to the registry.
 */
#include "engine/scene/class_registry.h"
#include "game/mode/game_mode_default.h"
#include "game/units/ai/fighter_task.h"

namespace Game::Character::AI {
namespace Common {

class DAIFacingTargetDirection final : public FighterTask {
    void Start() override
    {
        // Turns once, at the start, and does not follow a target that moves past later. Without a
        // target the fighter keeps its facing; at equal x the comparison is false.
        if (const FightCharacterBase* target = CTarget->GetTarget())
            Face(Fight->GetPosition().x < target->GetPosition().x);
    }
};

/// Always holds.
class DAIIsChengQiangInside final : public Engine::BehaviorTask {};

/// Whether the run has a game tag.
class DAIIsModeTags final : public Engine::BehaviorTask {
public:
    GTigsEnum Tigs{};
    DESCRIBE_FIELDS(Tigs)

private:
    TaskStatus OnUpdate() override
    {
        // Without a running game the condition fails.
        const auto* mode = Modes::Default::GameModeDefault::Current();
        return SuccessIf(mode && mode->HasGTig(Tigs));
    }
};

/// Whether no fighter of those kinds is left to lock.
class DAIIsNoDesignatedTroopExists final : public FighterTask {
public:
    std::vector<FightMaskType> TargetMaskTypes;
    bool CheckFoe = true;
    bool CheckAllies = false;
    bool ExcludeReinforcements = false;
    DESCRIBE_FIELDS(TargetMaskTypes, CheckFoe, CheckAllies, ExcludeReinforcements)

private:
    // The masks are worked out here and not at each update, so a later change to the settings has
    // no effect.
    void Awake() override
    {
        _targetMasks = CheckFoe ? FoeMask(TargetMaskTypes) : 0;
        if (CheckAllies)
            _targetMasks |= FightLayers::MaskOf(Fight->GetAlliesPower(), TargetMaskTypes);
    }

    TaskStatus Update() override
    {
        // Stays empty, and so filters nothing, when reinforcements are to count too.
        std::function<bool(FightCharacterBase&)> counts;
        if (ExcludeReinforcements)
            counts = [](const FightCharacterBase& other) { return !other.IsTagYuanJun; };
        // An empty mask fails: with nobody to look for, the leaf does not claim that none is left.
        return SuccessIf(_targetMasks != 0 && Fight->Mode().GetFightLockCountByLayerMask(_targetMasks, counts) <= 0);
    }

    Engine::LayerMask _targetMasks = 0;
};

/// Whether the fighter is on that side.
class DAIIsPower final : public FighterTask {
public:
    FightPowerType Power = FightPowerType::Player;
    DESCRIBE_FIELDS(Power)

private:
    TaskStatus Update() override { return SuccessIf(Fight->GetAlliesPower() == Power); }
};

/// Compares the gap in x between two sides with `Lenght`.
class DAIPowerXDistanceComparison final : public FighterTask {
public:
    FightPowerType Power1 = FightPowerType::Player;
    FightPowerType Power2 = FightPowerType::Player;
    bool IsGreater = false;
    bool IsLess = false;
    float Lenght = 0;
    DESCRIBE_FIELDS(Power1, Power2, IsGreater, IsLess, Lenght)

private:
    TaskStatus Update() override
    {
        const float gap = Fight->Mode().GetPowerXDistance(Power1, Power2);
        // Both comparisons are strict. With Lenght 5, a gap of 5 fails either way; with both flags
        // set any other gap succeeds, and with neither set none does.
        return SuccessIf((IsGreater && gap > Lenght) || (IsLess && gap < Lenght));
    }
};

} // namespace Common

void RegisterCommonTasks()
{
    using namespace Common;
    // A leaf added to this file has to join this list as well.
    Engine::ClassRegistry::Register<DAIFacingTargetDirection, DAIIsChengQiangInside, DAIIsModeTags,
                                    DAIIsNoDesignatedTroopExists, DAIIsPower, DAIPowerXDistanceComparison>();
}

} // namespace Game::Character::AI
