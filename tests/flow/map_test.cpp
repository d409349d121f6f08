/*
 * Checks how a town comes into being, how it is restored from a save, and how people and workers
 * are spread over it. Some tests start games under fixed random seeds and compare where the
 * buildings stand; others save a game, load it and compare the two states. Board puts the visible
 * state of the town into one text for that purpose, and StagesOf turns columns into stage numbers.
 * Since StartGame and LoadGame replace the running game, the tests take plain copies of what they
 * want to compare.
 */
#include "config/config_manager.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "flow/flow_fixture.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_scene_generation_procedure.h"
#include "game/flow/starting_map.h"
#include "gas/game/attribute_sets.h"
#include "services/app_save_manager.h"

namespace {

class MapTest : public FlowFixture {
public:
    static DSceneGenerationProcedure& Map() { return Mode().GetProcedure<DSceneGenerationProcedure>(); }

    /// The stage in which each building of those keys stands, sorted.
    static std::vector<int> StagesOf(std::initializer_list<const char*> keys)
    {
        std::vector<int> stages;
        for (const char* key : keys) {
            for (const GBuildBlockBase* building : Mode().GetBuildsByInfo(key)) {
                const auto& walls = Mode().YesStageXTile;
                // The walls must be in ascending order. The index is that of the first wall at or
                // beyond the building: with walls at 6 and 11, column 6 is in stage 0, columns 7
                // to 11 are in stage 1 and column 12 is in stage 2.
                stages.push_back(static_cast<int>(std::ranges::lower_bound(walls, building->XY.x) - walls.begin()));
            }
        }
        std::ranges::sort(stages);
        return stages;
    }

    /// One line for each tile that holds a building.
    static std::string Board()
    {
        // Position, key, stage and number of workers are all covered, so two equal texts mean
        // equal towns in these respects. Whether a building is switched on is not part of it and
        // needs its own check.
        std::string board;
        Mode().Block->For([&](Vec2i tile) {
            if (const GBuildBlockAchieve* building = BuildingAt(tile)) {
                board += fmt::format("{},{}: {} stage {} with {}\n", tile.x, tile.y, building->Info->Key,
                                     static_cast<int>(building->Stage()), building->JuMinWorker());
            }
        });
        return board;
    }
};

TEST_F(MapTest, EveryCountryStartsWithAStaffedTownThatFeedsItself)
{
    const std::map<std::string, std::vector<const char*>> towns{
        {"王国", {"101", "113", "115", "153"}},
        {"汗国", {"1401", "113", "115", "153", "1403"}},
        {"华夏", {"101", "113", "115", "153", "1507"}},
        {"维京", {"101", "113", "115", "153", "1602"}},
    };
    for (const auto& [country, buildings] : towns) {
        // Parts of the map are random, so each country is tried with several seeds. A failure can
        // be repeated from the country and seed in the trace.
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(fmt::format("{} {}", country, seed));
            // Has to come before StartGame, which draws the map.
            Engine::Random::Seed(seed);
            StartGame(country);
            // The workers are assigned while the game runs, not at the moment it starts.
            RunFor(1);

            for (const char* key : buildings) {
                ASSERT_EQ(CountOf(key), 1) << key;
                const auto& building = dynamic_cast<GBuildBlockAchieve&>(*Mode().GetBuildsByInfo(key).front());
                EXPECT_EQ(building.Stage(), GBuildStage::Completion) << key;
                EXPECT_EQ(building.JuMinWorker(), building.JuMinWorkerMax()) << key;
            }
            EXPECT_EQ(Mode().RenKo(), Mode().MaxRenKo());
            EXPECT_EQ(Waves().CurrentState(), Cycle::和平);
            // The three keys share the stages among themselves: together they stand exactly once
            // in each of stages 1 to 4, whichever key falls on which stage.
            EXPECT_EQ(StagesOf({"1201", "1204", "1205"}), (std::vector{1, 2, 3, 4}));
            // 华夏 has 1508 where the other countries have 1202, in the same two stages.
            EXPECT_EQ(StagesOf({country == "华夏" ? "1508" : "1202"}), (std::vector{1, 3}));
            // Each also matches an empty list, so the list has to be checked for being empty as
            // well.
            EXPECT_THAT(StagesOf({"201"}), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(3)));
            EXPECT_THAT(StagesOf({"1207"}), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(4)));
        }
    }
}

TEST_F(MapTest, OfHuaxiasExtrasOnlyTheGovernmentOfficeAsksTheRules)
{
    for (const bool isForbidden : {false, true}) {
        SCOPED_TRACE(isForbidden);
        // The same seed in both rounds leaves the build limits as the difference between them.
        Engine::Random::Seed(2);
        StartGame("华夏");
        // The extras of the normal start are cleared away, so that the counts below come only from
        // the direct call of OnDefaultGuoJiaStartGame.
        ClearBoard();
        if (isForbidden) {
            // Next to a golden statue, which nobody has built yet.
            for (const char* key : {"1506", "1509", "1507"})
                Mode().AddBuildLimit(fmt::format("test:{}", key), {key, "Cross", {"1213"}});
            Mode().UpdateBuildLimitCache();
        }
        Game::General::Procedures::Default::StartingMap(Mode()).OnDefaultGuoJiaStartGame();
        // All three keys carry the same kind of limit, yet only 1506 is held back by it. The other
        // two are placed in both rounds.
        EXPECT_EQ(CountOf("1506"), isForbidden ? 0 : 1);
        EXPECT_EQ(CountOf("1509"), 1);
        EXPECT_EQ(CountOf("1507"), 1);
    }
}

TEST_F(MapTest, AFishermansHutIsFinishedAtOnceOnlyWhenItTakesWorkers)
{
    // The tables never change in the game; here the hut's row lends itself for a moment to a plain building.
    auto& hut = const_cast<cfg::data::Build&>(Row("1602"));
    // The destructor puts the script back even when an ASSERT returns early. The row belongs to
    // shared tables, so the change would otherwise reach every later test in the process.
    struct Restore {
        cfg::data::Build& Row;
        std::string Script;
        ~Restore() { Row.Script = Script; }
    } restore{hut, std::exchange(hut.Script, "GBuildBlockAchieve")};

    StartGame("维京");
    ASSERT_EQ(CountOf("1602"), 1);
    // With the plain script the hut is still placed, but nothing finishes it, so it stays at the
    // first stage.
    EXPECT_EQ(BuildingAt(Mode().GetBuildsByInfo("1602").front()->XY)->Stage(), GBuildStage::None);
}

TEST_F(MapTest, AContinuedGameHasWhatWasSaved)
{
    GameModeDefault& mode = StartGame();
    Place("166", {8, 3});
    RunFor(5);
    Place("101", {4, 1});
    Place("102", {4, 2});
    Place("121", {4, 4});
    Place("121", {4, 5});
    // Switched off before saving, because a load that forgot the switch would bring the building
    // back in its default state.
    dynamic_cast<GBuildBlockBuilder&>(Place("154", {4, 3})).SetIsWorker(false);
    mode.OnSaveTechAndUpdate(Manager::GameTables().TBTechs["弓箭"]);
    RunFor(20);
    mode.SetJuMinCount(20);
    mode.SetShiBingCount(4);
    // Ordered as a player would, this building is still under construction when the game is saved.
    // The last check of the test wants the work to go on after loading.
    ASSERT_TRUE(mode.PutPlayerBuild(Row("101"), {7, 3}));
    Step(2);
    const std::string board = Board();
    const auto available = mode.GetAvailableBuildings();
    ASSERT_EQ(mode.Save->GetStageIndex(), 1);

    // From here on the test asks Mode() again, because the reference taken at the start belongs to
    // the game that was saved.
    LoadGame(mode.GetSaveData());
    RunFor(0.5f);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Mode().Save->GetStageIndex(), 1);
    EXPECT_EQ(Mode().GetAvailableBuildings(), available);
    EXPECT_EQ(Residents(), 20);
    EXPECT_EQ(Soldiers(), 4);
    EXPECT_FALSE(dynamic_cast<GBuildBlockBuilder&>(*BuildingAt({4, 3})).IsSwitchedOn());
    EXPECT_TRUE(RunUntil([] { return BuildingAt({7, 3})->Stage() == GBuildStage::Completion; }, 60));
}

TEST_F(MapTest, EachPostStationOfAContinuedGameHasItsOwnTrades)
{
    // The stations are keyed by their column, which survives a load, so the order in which the
    // game lists them does not matter.
    const auto trades = [] {
        std::multimap<int, std::pair<int, int>> byColumn;
        for (const auto& [writer, slots] : Mode().YiZhanDatas) {
            for (const auto& slot : slots)
                byColumn.emplace(slot->Build->XY.x, std::pair(slot->IndexState, slot->Index));
        }
        return byColumn;
    };
    StartGame();
    // The one that is placed first is finished last.
    ASSERT_TRUE(Mode().PutNewBuild(Row("1206"), {0, 1}, false));
    Place("1206", {1, 1});
    BuildingAt({0, 1})->BuildSuccess();
    int index = 0;
    for (const auto& [writer, slots] : Mode().YiZhanDatas) {
        // Both stations get the same state but different indices, 1 and 2, so that swapped trades
        // would show.
        slots.front()->IndexState = 1;
        slots.front()->Index = ++index;
    }
    ASSERT_EQ(index, 2);
    const auto saved = trades();

    LoadGame(Mode().GetSaveData());
    EXPECT_EQ(trades(), saved);
}

TEST_F(MapTest, ADamagedRecordLosesOnlyWhatCannotBePlaced)
{
    StartGame();
    const std::string board = Board();
    // Brings the record up to date with the running game first; the damage is then added to that
    // record, which is itself turned into JSON below.
    Mode().OnSyncSave();
    GameModeDefaultSave& save = *Mode().Save;
    // One entry has an unknown key, one lies off the board and one is a wall that must not alter
    // the town. The intact entries around them still have to be restored.
    save.GetBuilds().push_back({.X = 1, .Y = 1, .Stage = 2, .Info = "gone"});
    save.GetBuilds().push_back({.X = 99, .Y = -1, .Stage = 2, .Info = "101"});
    save.GetBuilds().push_back({.X = 6, .Y = 3, .Stage = 2, .Info = "166"});
    save.SetLevelIndex(-3);
    save.SetRenKo(500);

    LoadGame(save.ToJson());
    Step(5);
    EXPECT_TRUE(WasLogged("OnContinueGame Null : gone"));
    EXPECT_EQ(Board(), board);
    // The negative index comes back as 0, and the 500 people are cut down to the ten for whom the
    // town has room.
    EXPECT_EQ(Waves().GetCurLevelIndex(), 0);
    EXPECT_EQ(Mode().RenKo(), 10);
}

TEST_F(MapTest, PeopleComeInPeaceAndThoseDueDuringAFightAfterIt)
{
    StartGame();
    // Two waves, so that the first fight is followed by peace. After a single one the game would
    // be won and no peace would come in which to let the people in.
    AddWave(0);
    AddWave(0);
    RunFor(20);
    EXPECT_EQ(Mode().RenKo(), 10) << "the house is full";

    AddCapacity(50, 0, 0);
    Step(2);
    EXPECT_EQ(Mode().RenKo(), 11) << "the step that was due comes at once";
    // Read only after the change in people and room, directly before it is used for the wait.
    const float interval = Map().RenKoUpdateTimeMax();
    RunFor(interval + 0.1f);
    EXPECT_EQ(Mode().RenKo(), 12);

    StartFight();
    ASSERT_TRUE(RunUntilState(Cycle::战斗结束));
    // People who fall due during the fight are only counted. The town stays at 12 until peace, so
    // the number has to be read before then.
    const int banked = Map().AddFightRenKo;
    EXPECT_EQ(Mode().RenKo(), 12);
    EXPECT_GE(banked, 1);
    ASSERT_TRUE(RunUntilState(Cycle::和平));
    // They come in one per frame: two that were held back need two steps and make 14.
    Step(banked);
    EXPECT_EQ(Mode().RenKo(), 12 + banked);
    EXPECT_EQ(Map().AddFightRenKo, 0);

    const float plain = Map().RenKoUpdateTimeMax();
    AppSaveManager::Instance().AddStrengthenSkin("豪华民宅");
    // The skin shortens the interval to three quarters, for example from 8 seconds to 6.
    EXPECT_FLOAT_EQ(Map().RenKoUpdateTimeMax() / plain, 6.0f / 8);
}

TEST_F(MapTest, EveryBuildingGetsItsFirstWorkerBeforeAnyGetsASecond)
{
    StartGame();
    AddCapacity(3, 0, 100);
    ClearBoard();
    const Handle<GBuildBlockAchieve> scholars = Place("154", {0, 3});
    const Handle<GBuildBlockAchieve> field = Place("121", {1, 3});
    const Handle<GBuildBlockAchieve> closed = Place("121", {2, 3});
    // Done before the first step, so that this building never gets a worker that would have to be
    // withdrawn.
    closed.As<GBuildBlockBuilder>()->SetIsWorker(false);
    Step(4);

    ASSERT_EQ(Residents(), 3);
    // Three residents meet two open buildings. Each gets one first, and the third resident becomes
    // the field's second worker.
    EXPECT_EQ(field->JuMinWorker(), 2);
    EXPECT_EQ(scholars->JuMinWorker(), 1);
    EXPECT_EQ(closed->JuMinWorker(), 0);
}

TEST_F(MapTest, AFinishedWallOpensItsStageAndLiftsTheClouds)
{
    StartGame();
    Place("168", {11, 3});
    // The wait leaves time for the clouds to fade; directly after the wall is placed they could
    // still be partly visible.
    RunFor(1.1f);

    EXPECT_EQ(Mode().Save->GetStageIndex(), 2);
    std::vector<float> opacities;
    for (const auto& sky : Map().StageSkys)
        opacities.push_back(sky->RequireComponent<Engine::SpriteRenderer>().Color.A);
    // Stage index 2 means that stages 0, 1 and 2 are open, so the first three clouds are fully
    // transparent and the other seven untouched.
    EXPECT_THAT(opacities, testing::ElementsAre(0, 0, 0, 1, 1, 1, 1, 1, 1, 1));
}

} // namespace
