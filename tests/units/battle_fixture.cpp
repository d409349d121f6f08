/*
 * Builds battles to order for the tests of units. It replaces the first level of a new game with a
 * wave of the test's choosing, moves the clock to the moment that wave is due, and then adds the
 * army to the player's camp. The other helpers look up the wall, list survivors and place single
 * enemies in a game that is already running.
 */
#include "units/battle_fixture.h"

#include "config/config_manager.h"
#include "config/tables.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_tools.h"

FightChengQiangDefault& BattleFixture::Wall()
{
    return Mode().GetChengQiang()->Node().RequireComponent<FightChengQiangDefault>();
}

std::vector<FightCharacterDefault*> BattleFixture::Living(FightPowerType side)
{
    std::vector<FightCharacterDefault*> living;
    for (const auto& fight : Mode().GetFights()) {
        if (auto* fighter = fight.As<FightCharacterDefault>();
            fighter && fighter->Power == side && !fighter->IsKilled())
            living.push_back(fighter);
    }
    return living;
}

FightCharacterDefault& BattleFixture::PlaceEnemy(std::string_view key, Vec2 position)
{
    FightCharacterDefault& enemy = GameTools::EnemyGenerate(Mode(), Manager::GameTables().TBEnemy[key]);
    enemy.SetPower(FightPowerType::Enemy);
    enemy.SetPosition({position, 0});
    return enemy;
}

void BattleFixture::BeginBattle(const std::vector<Squad>& army, const std::vector<Horde>& wave)
{
    StartGame();
    // The level is copied so that the shared configuration stays untouched. The copy is a member
    // because the cycle keeps a pointer to it for the whole battle.
    _wave = *Cycle().Levels.front();
    _wave.WaveInfo.Create.clear();
    for (const Horde& horde : wave) {
        auto& entry = _wave.WaveInfo.Create.emplace_back();
        entry.Key = horde.Enemy;
        entry.Number = horde.Count;
    }
    Cycle().Levels.front() = &_wave;
    // Skips the wait before the first level. The level must already be replaced here, or the
    // configured wave would come.
    Mode().Save->AddTime(static_cast<float>(Cycle().GetLevelTime(0)));
    if (!RunUntil(IsFighting))
        throw std::runtime_error("the wave did not begin");
    Step(2);
    // The offer would pause the game.
    Wall().BeAttackPopup = false;

    std::vector<FightCharacterDefault*> soldiers;
    for (const Squad& squad : army) {
        for (int i = 0; i < squad.Count; ++i) {
            const Vec2 place = Mode().GetChengQiangOutsideRandomPoint();
            soldiers.push_back(&MakeFighter(squad.Role, squad.Equipment, FightPowerType::Player, place));
        }
    }
    // The soldiers join the camp together, and only then do their trees start, so that none acts
    // before it has a place in the formation.
    Mode().AddFightCharacters(*Mode().PlayerCampInfo, soldiers);
    for (FightCharacterDefault* soldier : soldiers)
        soldier->FightAIEnable();
}
