#pragma once

#include "engine/core/slot_map.h"
#include "game/units/fight_types.h"
#include "game/units/formation/formation.h"

class CharacterBase;

/// Base of the sides of a battle.
class BattleCampInfoBase : public Engine::Object {};

/// One side's order of battle: a grid for each arm, one behind the other, with the infantry in front.
class MDefaultCampInfo final : public BattleCampInfoBase {
public:
    using FormationBase = Game::General::Formation::FormationBase;
    using GridFormation = Game::General::Formation::GridFormation;

    std::shared_ptr<FormationBase> RootFormation;
    SlotMap<FightArmType, std::shared_ptr<FormationBase>> Formations;
    /// Infantry, archers, cavalry, mounted archers, elite monsters and bosses.
    std::shared_ptr<GridFormation> BuBingFormation;
    std::shared_ptr<GridFormation> GongBingFormation;
    std::shared_ptr<GridFormation> QiBingFormation;
    std::shared_ptr<GridFormation> GongQiBingFormation;
    std::shared_ptr<GridFormation> JingYingGuaiFormation;
    std::shared_ptr<GridFormation> BossFormation;
    FightPowerType Power;

    /// The rear ranks lie in `direction`.
    MDefaultCampInfo(FightPowerType power, Game::General::Formation::FormationDirection direction);

    /// Puts a fighter on this side, last in the grid of its arm. The caller then updates `RootFormation`.
    void AddOrUpdateCharacter(CharacterBase& character);
    void ClearAllCharacter();

    /// Whether the fighters of an arm walk to their places.
    bool IsFollowFormation(FightArmType arm) const { return IsFollowFormations.GetOr(arm); }
    void SetFollowFormation(FightArmType arm, bool value) { IsFollowFormations[arm] = value; }
    void SetFollowFormation(bool value);

private:
    SlotMap<FightArmType, bool> IsFollowFormations;
};
