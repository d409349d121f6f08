#pragma once

#include "game/flow/game_mode_procedure.h"
#include "game/mode/fwd.h"

class FightCharacterDefault;

namespace Game::General::Procedures::Default {

class DBattleStageProcedure;

/// After a fight that was won, the survivors walk back to the wall, hand in their equipment and rejoin the population.
/// Then the field is cleared and the wave counted. It fails when that wave was the last.
class FightEndStage final : public GameModeProcedureExecute {
public:
    static constexpr float ReturnCheckInterval = 3;
    /// Whoever is still out at the first check after this is lost, with their equipment.
    static constexpr float MaxReturnWaitTime = 10;

    explicit FightEndStage(DBattleStageProcedure& root) : Root(root) {}

    /// The soldiers who are still on their way.
    int Count() const { return _returningSoldiers.Count(); }

    void Start() override;
    int Execute() override;
    /// Soldiers who arrive after this give nothing back.
    void End() override;

private:
    using Soldier = LifeHandle<FightCharacterDefault>;

    void TryReturnSoldier(Soldier soldier);
    void RegisterReturnCallback(Soldier soldier);
    void MoveSoldierToChengqiang(Soldier soldier);
    void OnSoldierReturned(Soldier soldier);
    void CheckSoldierReturn();
    void AbandonStragglers();

    DBattleStageProcedure& Root;
    /// The finished wall when the stage began.
    Handle<GBuildBlockAchieve> _wall;
    float _returnCheckTime = 0;
    float _totalReturnTime = 0;
    SlotSet<Soldier> _returningSoldiers;
    SlotSet<Soldier> _registeredReturnActions;
};

} // namespace Game::General::Procedures::Default
