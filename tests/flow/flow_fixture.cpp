/*
 * Gives the flow tests control over time, waves and people, so that they can reach a given moment
 * of the wave cycle in a few steps. AddWave replaces the game's wave table with rows owned by the
 * fixture, SkipTo moves the play time towards the next of them, and StartFight and WinFight step
 * the game through the fight. The constructor hooks into the screens and the event bus, so that
 * requests for the menu and changes of state can be counted from the first game on.
 */
#include "flow/flow_fixture.h"

#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/flow/run_tools.h"
#include "game/mode/screens.h"
#include "game/units/fight_character_default.h"
#include "gas/game/attribute_sets.h"
#include "services/local/local_store_account.h"

FlowFixture::FlowFixture()
{
    Engine::Install<StoreAccount>(std::make_unique<LocalStoreAccount>());
    Game::Screens::Get().ShowMainPanel = [this] { ++MenuShowings; };
    Game::Screens::Get().ShowSaveReadPanel = [this] { ++SaveListShowings; };
    // The listener is tied to _listening because it captures this. As a member of the derived
    // class, _listening is destroyed before the GameFixture base is.
    Event::Bus().AddListener<Event::GameStageProcedureUpdate>(
        {_listening, [this](const Event::GameStageProcedureUpdate& change) {
             Announced.emplace_back(change.OldId, change.NewId);
         }});
}

int FlowFixture::Residents()
{
    return Engine::ToInt(Mode().Attribute().GJuMin.CurrentValue());
}

int FlowFixture::Soldiers()
{
    return Engine::ToInt(Mode().Attribute().GShiBing.CurrentValue());
}

std::vector<FightCharacterDefault*> FlowFixture::Fighters(FightPowerType side)
{
    std::vector<FightCharacterDefault*> fighters;
    for (const auto& registered : Mode().GetFights()) {
        auto* fighter = registered.As<FightCharacterDefault>();
        // The cast gives null for registered fighters of another class. Killed ones may still be
        // registered and are left out.
        if (fighter && fighter->Power == side && !fighter->IsKilled())
            fighters.push_back(fighter);
    }
    return fighters;
}

std::string FlowFixture::DialogText()
{
    return UiDriver::IsShown("MessageBoxPanel") ? UiDriver::AllText("MessageBoxPanel") : "";
}

cfg::data::Levels& FlowFixture::AddWave(int goblins, bool isEndless)
{
    // If the game's last wave is not the fixture's own last row, a new game has brought back its
    // table, and both lists are emptied. Rows of earlier games stay in _waves.
    if (_waves.empty() || Waves().Levels.back() != &_waves.back()) {
        Waves().Levels.clear();
        Waves().EndlessLevels.clear();
    }
    // The game keeps pointers to these rows. A deque does not move its elements when it grows at
    // the end, so they and the returned reference stay valid.
    cfg::data::Levels& wave = _waves.emplace_back();
    wave.ShowTime = 300;
    wave.IsLevelEndless = isEndless;
    cfg::Bean::EnemyCreate& create = wave.WaveInfo.Create.emplace_back();
    create.Key = "101";
    create.Number = goblins;

    Waves().Levels.push_back(&wave);
    if (isEndless)
        Waves().EndlessLevels.push_back(&wave);
    return wave;
}

void FlowFixture::SkipTo(float secondsBeforeWave)
{
    GameModeDefaultSave& save = *Mode().Save;
    // With the wave due at 300, SkipTo(14) sets the time to 286. Due times add up over the waves,
    // so the current index has to be set before this call.
    save.SetTime(static_cast<float>(Waves().GetLevelTime(save.GetLevelIndex())) - secondsBeforeWave);
}

void FlowFixture::StartFight()
{
    GameModeDefaultSave& save = *Mode().Save;
    // Entering the current wave in both lists marks its two warnings as given, so that no dialog
    // comes up on the way into the fight.
    save.GetRecPeoplePrompts().push_back(save.GetLevelIndex());
    save.GetRecEquipPrompts().push_back(save.GetLevelIndex());
    // Fourteen seconds is just inside the fifteen at which the fight begins, so one second of
    // waiting is enough.
    SkipTo(14);
    ASSERT_TRUE(RunUntilState(Cycle::战斗中, 1));
    Step(2);
}

bool FlowFixture::RunUntilState(int state, float seconds)
{
    return RunUntil([state] { return Waves().CurrentState() == state; }, seconds);
}

void FlowFixture::WinFight()
{
    const auto isOver = [] {
        for (FightCharacterDefault* enemy : Fighters(FightPowerType::Enemy))
            enemy->OnKilled();
        // Both the fight and the way home have to be over. Peace satisfies this, and so does the
        // settlement after the last wave.
        return Waves().CurrentState() != Cycle::战斗中 && Waves().CurrentState() != Cycle::战斗结束;
    };
    ASSERT_TRUE(RunUntil(isOver, 60));
}

void FlowFixture::BuildGarrison(int soldiers)
{
    AddCapacity(1, 0, 100);
    ClearBoard();
    Place(Mode().GetJunYing(), {2, 3});
    Place("134", {2, 4});
    // In 汗国 the residents do the fighting, so four fighters need five residents. Elsewhere one is
    // enough, and he is needed: a town without people is lost.
    Mode().SetJuMinCount(RunTools::IsHanGuo() ? soldiers + 1 : 1);
    Mode().SetShiBingCount(soldiers);
    // Comes after the building, so that a test starts from an empty stock and sets its own
    // afterwards.
    Mode().Save->GetResource().Clear();
    Step(3);
}
