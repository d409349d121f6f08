#pragma once

#include "config/battle_records.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "support/game/game_fixture.h"
#include "units/fighters.h"

/// A running game whose first wave, and the army that meets it, are the test's own.
class BattleFixture : public GameFixture {
public:
    struct Squad {
        int Count;
        std::string Role;
        std::vector<std::string> Equipment;
    };

    struct Horde {
        int Count;
        std::string Enemy;
    };

    static DBattleStageProcedure& Cycle() { return Mode().GetProcedure<DBattleStageProcedure>(); }
    static FightChengQiangDefault& Wall();
    static bool IsFighting() { return Cycle().CurrentState() == DBattleStageProcedure::Procedure::战斗中; }
    /// The soldiers and enemies of that side that are alive.
    static std::vector<FightCharacterDefault*> Living(FightPowerType side);

    /// An enemy in no camp, with its tree off.
    static FightCharacterDefault& PlaceEnemy(std::string_view key, Vec2 position);

    /// Starts a new game and steps until the wave has begun, with the army standing before the gate.
    void BeginBattle(const std::vector<Squad>& army, const std::vector<Horde>& wave);

private:
    cfg::data::Levels _wave;
};
