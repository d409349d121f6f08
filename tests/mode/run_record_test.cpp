/*
 * Checks the text in which a run is saved: its form, the values used for absent members, and what
 * loading does with odd, absurd or damaged contents. The usual path is to take GetSaveData from a
 * live game, change members of that text with the helpers, and hand it to LoadGame. A load puts a
 * new game in place of the running one, so later checks fetch the mode again through Mode(). Texts
 * written by two games are compared without their play time.
 */
#include "config/config_manager.h"
#include "engine/core/data_node.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/screens.h"
#include "game/save/sample_runs.h"
#include "game/units/fight_character_base.h"
#include "services/save_manager.h"
#include "support/game/game_fixture.h"

namespace {

using Engine::DataNode;
using testing::HasSubstr;

struct RunRecord : GameFixture {
    /// The record without its play time, to which a load adds the frames that it took.
    static std::string Comparable(std::string_view text)
    {
        DataNode record = DataNode::ParseJson(text);
        // Time is emptied and not removed, so both texts keep the same members. Both also pass
        // through the same writer, which leaves no differences of spacing.
        record.Set("Time", {});
        return record.ToJson();
    }

    // The value is itself JSON, so a string must bring its own quotes, as in "D99" with the quotes
    // included.
    static std::string With(std::string_view text, std::string member, std::string_view json)
    {
        DataNode record = DataNode::ParseJson(text);
        record.Set(std::move(member), DataNode::ParseJson(json));
        return record.ToJson();
    }

    /// The record with these entries after its own buildings.
    static std::string WithMoreBuilds(std::string_view text, std::string_view json)
    {
        DataNode record = DataNode::ParseJson(text);
        const DataNode builds = DataNode::ParseJson(json);
        // The text must already have a Builds array. Its own entries, the wall among them, stay in
        // front, so the added ones meet a town that is already standing.
        for (const DataNode& build : builds.Items())
            record.Find("Builds")->Append(build);
        return record.ToJson();
    }

    // The reference points into the running mode's data and is good only until the next load. A
    // missing station throws, so a wrong tile cannot pass as an empty slot.
    static Game::Modes::Default::YiZhanInfo& SlotAt(Vec2i tile)
    {
        for (const auto& [writer, slots] : Mode().YiZhanDatas) {
            if (slots.at(0)->Build->XY == tile)
                return *slots[0];
        }
        throw std::logic_error("no post station there");
    }
};

TEST_F(RunRecord, WritesEveryMemberInItsOrder)
{
    GameModeDefaultSave record;
    EXPECT_THAT(record.GetId(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(record.ReadJson("null"));
    // Asking for the stock creates the empty map, which is why Resource is written as {} and not
    // as null below.
    record.GetResource();
    record.SetTime(0.1f);
    record.SetBuilds({{.X = 4, .Y = 3, .Stage = 2, .Info = "166"}});
    record.GetYiZhanSaves().push_back({1, 2});
    record.SetCountry("维京");
    // Members never set are written as null, not as the defaults that their getters give. 0.1f
    // must come out as 0.1, without the extra digits of the nearest double.
    EXPECT_EQ(record.ToJson(),
              R"({"Seed":null,"RendomCount":null,"Id":null,"Level":null,"Resource":{},"NextKeJiZhi":null,)"
              R"("NextMoFaZhi":null,"KeJis":null,"Time":0.1,"RenKoCount":null,"ShiBingCount":null,)"
              R"("Builds":[{"X":4,"Y":3,"Stage":2,"Info":"166","JuMinWorker":0,"IsNotWorker":false}],)"
              R"("LevelIndex":null,"StageIndex":null,"TechsOutsiders":null,"MSkill":null,"MSkillCard":null,)"
              R"("AbilityPoint":null,"AutoSave":null,"YiZhanSaves":[{"IndexState":1,"Index":2}],)"
              R"("BuildAllocInts":null,"AllocSaveTime":null,"IsTutorial":false,"RecEquipPrompts":null,)"
              R"("RecPeoplePrompts":null,"JinJiYuanJunCount":null,"GuangGaoCount":null,"TutorialIndex":null,)"
              R"("Country":"维京"})");
}

TEST_F(RunRecord, ReadsAnOlderFormAndRepeatsItsDraws)
{
    GameModeDefaultSave record;
    // Level is null, Country and Id are absent, and Old is a member that the record does not know.
    // None of them may stop the reading, and the getters fill in the gaps.
    record.ReadJson(R"({"Seed":1,"RendomCount":1,"Level":null,"Resource":{"KeJiZhi":-7,"Wood":9},"Time":450,"Old":1})");
    EXPECT_EQ(record.GetLevel() + record.GetCountry() + record.GetId(), "D1王国Null");
    EXPECT_EQ(record.GetNextMoFaZhi(), 20);
    // The seed and the number of draws already made fix the next draw, so a loaded run goes on
    // with the same sequence.
    EXPECT_EQ(record.GetRandomInRange(0, 100), 54);

    // Wood would suffice but KeJiZhi stands at -7. The whole price is refused and the wood stays
    // at 9.
    EXPECT_FALSE(record.MinsResources({{"Wood", 5}, {"KeJiZhi", 1}}));
    EXPECT_EQ(record.GetResource("Wood"), 9);
    EXPECT_EQ(record.AllocSaveRemainingTime(), -1);
    record.SetAllocSaveTime(100);
    // Time is 450, so 350 seconds have passed since 100, which is 50 more than the 300 allowed.
    // With nothing stored the answer was -1.
    EXPECT_EQ(record.AllocSaveRemainingTime(), -50);
    record.SetBuildAllocInts({&Row("102"), &Row("101")});
    EXPECT_THAT(record.GetBaseBuildAllocBuilds(), testing::ElementsAre("102", "101"));
}

TEST_F(RunRecord, APriceIsTakenWholeBeforeAnyOfItIsTold)
{
    GameModeDefaultSave& record = *StartGame().Save;
    SetStock("Wood", 5);
    SetStock("Stone", 3);
    std::vector<std::string> told;
    // The listener reads both stocks while it is being told about one. "Wood 3 3 0" shows that the
    // stone was already gone when the wood was announced.
    Event::Bus().AddListener<Event::GameResourceUpdate>([&](const auto& update) {
        told.push_back(fmt::format("{} {} {} {}", update.Key, update.Value, record.GetResource("Wood"),
                                   record.GetResource("Stone")));
    });
    EXPECT_TRUE(record.MinsResources({{"Wood", 2}, {"Stone", 3}}));
    EXPECT_THAT(told, testing::ElementsAre("Wood 3 3 0", "Stone 0 3 0"));
    // A resource named twice needs both amounts.
    EXPECT_FALSE(record.MinsResources({{"Wood", 2}, {"Wood", 2}}));
    EXPECT_EQ(record.GetResource("Wood"), 3);
}

TEST_F(RunRecord, AWaveCountBelowNoneIsReadAndWrittenBackAsNone)
{
    const std::string loaded = LoadGame(With(StartGame().GetSaveData(), "LevelIndex", "-3")).GetSaveData();
    EXPECT_EQ(Mode().Save->GetLevelIndex(), 0);
    EXPECT_THAT(loaded, HasSubstr(R"("LevelIndex":0,)"));
    // The same limit must hold for a value set during play, not just for one read from a text.
    Mode().Save->SetLevelIndex(-1);
    EXPECT_THAT(Mode().GetSaveData(), HasSubstr(R"("LevelIndex":0,)"));
}

TEST_F(RunRecord, ARestoredRunGivesTheSameRecord)
{
    for (const char* country : {"王国", "汗国", "华夏", "维京"}) {
        GameModeDefault& mode = StartGame(country);
        mode.RemoveBuild({8, 3});
        Place("166", {8, 3});
        // The new wall opens land beyond the first one, and it comes tile by tile. The four
        // seconds let it reach (6, 3) and (5, 3), where the next buildings go.
        RunFor(4);
        mode.OnSaveTechAndUpdate(Manager::GameTables().TBTechs["民宅扩建1"]);
        // One building is switched off and the next is left under construction, so both states
        // have to survive the load.
        dynamic_cast<GBuildBlockBuilder&>(Place("154", {6, 3})).SetIsWorker(false);
        mode.PutNewBuild(Row("121"), {5, 3}, false)->SetStage(GBuildStage::Build);
        Step(5);
        const std::string saved = mode.GetSaveData();
        EXPECT_EQ(Comparable(LoadGame(saved).GetSaveData()), Comparable(saved)) << country;
        EXPECT_EQ(Mode().GetFights().size(), 1U) << "only the wall, and only once";
    }
}

TEST_F(RunRecord, TheSampleRunsLoadAndThenStayTheSame)
{
    for (const std::string& sample : {Game::Save::SampleRuns::Backdrop(), Game::Save::SampleRuns::Developer()}) {
        // The sample is loaded and saved once before comparing, because its own text need not have
        // the form that the game writes.
        const std::string saved = LoadGame(sample).GetSaveData();
        EXPECT_GT(Mode().RenKo(), 0);
        EXPECT_EQ(Comparable(LoadGame(saved).GetSaveData()), Comparable(saved));
    }
}

TEST_F(RunRecord, OddValuesThatAGameWritesStillLoad)
{
    GameModeDefault& mode = StartGame("王国", "D5");
    auto& waves = mode.GetProcedure<DBattleStageProcedure>();
    // Level count, arrival time and last price are worked out from the tables, so the cases stay
    // at the same edges when the tables change.
    const int endless = static_cast<int>(waves.Levels.size()) + 12;
    const std::string arrival = std::to_string(waves.GetLevelTime(endless - 1) - 14);
    const std::string sound = mode.GetSaveData();
    const std::string lastPrice = std::to_string(30 + Manager::GameTables().TBTechs.DataList.size());
    // The time 8388608 is 2 to the power of 23. From there on a float has no fractions, so adding
    // the small part of a second that a frame takes is rounded away.
    const std::vector<std::vector<std::pair<std::string, std::string>>> records = {
        // Far into the endless waves, the last fight having begun just before its wave arrived.
        {{"LevelIndex", std::to_string(endless)},
         {"Time", arrival},
         {"RecPeoplePrompts", "[" + std::to_string(endless) + "]"}},
        // A fight that went on long past the next wave's arrival.
        {{"Time", "5000"}, {"AutoSave", "3"}, {"AllocSaveTime", "5000"}},
        // At the top of the play clock, which no step moves any more.
        {{"Time", "8388608"}, {"AutoSave", "27962"}},
        // The choosers take their price without looking at the stock.
        {{"Resource", R"({"KeJiZhi":-12,"MoFaZhi":-3,"Wood":0})"}},
        // Earlier games took stocks below zero, which read as none.
        {{"Resource", R"({"Iron":-8,"Wood":-30,"Steel":-2,"PiJia":-1,"BanJia":-1})"}},
        {{"NextKeJiZhi", lastPrice}, {"NextMoFaZhi", "20"}},
        {{"NextMoFaZhi", "4000"}, {"AbilityPoint", R"({"AS_WanJia_HuoQiu":0})"}},
        {{"Seed", "99999"}, {"RendomCount", "2147483647"}, {"GuangGaoCount", "2147483647"}},
        {{"JinJiYuanJunCount", "5"}, {"StageIndex", "4"}, {"TutorialIndex", "15"}},
        {{"RenKoCount", "0"}, {"ShiBingCount", "1"}},
    };
    for (const auto& changes : records) {
        // Every case starts again from the sound text, so changes of one case cannot reach the
        // next.
        std::string text = sound;
        for (const auto& [member, json] : changes)
            text = With(text, member, json);
        SCOPED_TRACE(text.substr(0, 200));
        EXPECT_NO_THROW(LoadGame(text));
    }
}

TEST_F(RunRecord, ALoadKeepsThePeopleFedByAFieldThatALaterNeighbourImproves)
{
    GameModeDefault& mode = StartGame();
    ClearBoard();
    // Eight houses give more room than the field can feed, so food is what limits the people here.
    for (int x = 0; x < 4; ++x) {
        Place("101", {x, 4});
        Place("101", {x, 5});
    }
    GBuildBlockAchieve& field = Place("121", {0, 1});
    mode.WriteBuildAssignWorkers(field, field.JuMinWorkerMax());
    const int fedUnaided = mode.RenKoLimit();
    // The neighbour is placed after the field and so comes after it in the save. During a load the
    // field stands unaided for a while, and people trimmed at that moment would not return.
    Place("1213", {1, 1});
    Step(3);
    mode.SetRenKo(mode.RenKoLimit());
    const int people = mode.RenKo();
    // If the neighbour did not raise the limit, the final check would pass without proving
    // anything.
    ASSERT_GT(people, fedUnaided);

    EXPECT_EQ(LoadGame(mode.GetSaveData()).RenKo(), people);
}

TEST_F(RunRecord, ABuildingThatOnlyLacksANeighbourIsNotSavedAsSwitchedOff)
{
    StartGame();
    const auto& furnace = dynamic_cast<GBuildBlockBuilder&>(Place("112", {6, 3}));
    Step();
    ASSERT_FALSE(furnace.IsWorker());
    // The furnace is idle for want of a neighbour, while IsNotWorker records that it was switched
    // off. Mixing the two would keep it off after the neighbour arrives.
    EXPECT_THAT(Mode().GetSaveData(), HasSubstr(R"("Info":"112","JuMinWorker":0,"IsNotWorker":false)"));
}

TEST_F(RunRecord, PostStationsKeepTheirTradesWhicheverWasFinishedFirst)
{
    GameModeDefault& mode = StartGame();
    // This station is placed first but finished last, so the order of placing and the order of
    // finishing differ. Trades matched by the wrong one would change places after a load.
    GBuildBlockAchieve& slow = *mode.PutNewBuild(Row("1206"), {5, 3}, false);
    Place("1206", {6, 3});
    slow.BuildSuccess();
    // The whole slot is replaced, so its Build has to be carried over from the old one.
    SlotAt({5, 3}) = {.IsActivate = true, .Build = SlotAt({5, 3}).Build, .IndexState = 1, .Index = 1};
    // Asks for the triggers to be worked out anew, which happens in the next step.
    mode.IsUpdateYiZhanTrigger = true;
    Step();
    EXPECT_EQ(mode.GetYiZhanTriggers(*SlotAt({5, 3}).Build).size(), 1U);
    EXPECT_TRUE(mode.GetYiZhanTriggers(*SlotAt({6, 3}).Build).empty());

    const std::string saved = mode.GetSaveData();
    // Two loads in a row, checked after each, because an exchange of the two slots on every load
    // would undo itself the second time.
    for (int round = 0; round < 2; ++round) {
        LoadGame(Mode().GetSaveData());
        EXPECT_EQ(SlotAt({5, 3}).Index, 1);
        EXPECT_EQ(SlotAt({6, 3}).IndexState, 0);
    }

    // Index 999 and IndexState 7 name no trade. Such a slot must go back to 0 in both numbers,
    // even where the other one was valid.
    LoadGame(With(saved, "YiZhanSaves", R"([{"IndexState":1,"Index":999},{"IndexState":7,"Index":0}])"));
    EXPECT_EQ(SlotAt({5, 3}).IndexState + SlotAt({5, 3}).Index + SlotAt({6, 3}).IndexState, 0);
}

TEST_F(RunRecord, AbsurdValuesEitherFailTheStartOrLeaveAGameThatRuns)
{
    const std::string sound = StartGame().GetSaveData();
    // The numbers lie at the limits of int and close to that of float. The building entries
    // include a tile off the board, an unknown key, missing coordinates and two houses on one
    // tile.
    const std::pair<const char*, const char*> changes[] = {
        {"Builds",
         R"([{"X":99,"Y":-4,"Stage":2,"Info":"101"},{"X":2,"Y":3,"Stage":2,"Info":"168"},null,{"Info":"?"}])"},
        {"Builds",
         R"([{"X":4,"Y":1,"Stage":9,"Info":"101"},{"X":4,"Y":1,"Stage":2,"Info":"101"},{"Stage":2,"Info":"121"}])"},
        {"Builds", R"([{"X":1,"Y":1,"Stage":2,"Info":"121","JuMinWorker":2147483647},{"Stage":2,"Info":"101"}])"},
        {"Resource", R"({"Wood":2147483647,"Stone":-2147483648,"":1})"},
        {"RenKoCount", "-2147483648"},
        {"RenKoCount", "2147483647"},
        {"ShiBingCount", "-2147483648"},
        {"ShiBingCount", "2147483647"},
        {"StageIndex", "77"},
        {"LevelIndex", "-5"},
        {"Level", R"("D99")"},
        {"Time", "3e38"},
        {"Time", "-3e38"},
    };
    for (const auto& [member, json] : changes) {
        SCOPED_TRACE(std::string(member) + " = " + json);
        try {
            // A town that stands no more is refused; odd entries among its buildings must leave a game that runs.
            LoadGame(std::string_view(member) == "Builds" ? WithMoreBuilds(sound, json) : With(sound, member, json));
        } catch (const Engine::DataError&) {
            continue;
        }
        // The game must also run, since a bad value may do its damage only in a later frame.
        RunFor(1);
        EXPECT_NE(Mode().GetChengQiang(), nullptr);
        EXPECT_GE(Mode().RenKo(), 0);
        EXPECT_GE(Mode().IdleJuMinPopulation(), 0);
    }
}

TEST_F(RunRecord, ADamagedSaveLeadsBackToTheMenuAndHarmsNothing)
{
    int menus = 0;
    // Counts the returns to the menu in place of showing it.
    Game::Screens::Get().ShowMainPanel = [&] { ++menus; };
    StartGame().AutoSaveData();
    // The file as the game wrote it is both the source of the damaged texts and the measure for
    // the check after the loop.
    const std::string sound = SaveManager::Instance().ReadDataFile(0);
    const std::string damaged[] = {
        "",
        "null",
        "{}",
        "[1]",
        sound.substr(0, sound.size() / 2),
        With(sound, "Country", R"("../Maps/GameModeDefault")"),
        With(sound, "KeJis", R"(["永动机"])"),
        With(sound, "MSkillCard", R"(["王牌"])"),
        With(sound, "RenKoCount", R"("many")"),
        With(sound, "LevelIndex", "2000000000"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        // Counted afresh for every text, so each failed load must open the menu exactly once.
        menus = 0;
        EXPECT_ANY_THROW(LoadGame(text));
        EXPECT_EQ(menus, 1);
        EXPECT_EQ(GameModeDefault::Current(), nullptr);
        // The message is read only after the loading panel has gone and one more frame has passed.
        Ui.WaitUntilHidden("GameLoadingPanel");
        Step();
        EXPECT_EQ(ToastText(), "存档已损坏，无法读取");
    }
    // The failed loads must not have written over the file, and the sound text must still load
    // after all of them.
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), sound);
    EXPECT_GT(LoadGame(sound).RenKo(), 0);

    EXPECT_ANY_THROW(StartGame({.IsShowUI = false, .Save = "null", .IsMainUI = true}));
    // The 1 is left from the last damaged text. A backdrop that fails to start throws but must not
    // call for the menu.
    EXPECT_EQ(menus, 1);
}

} // namespace
