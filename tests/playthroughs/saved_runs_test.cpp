/*
 * Plays seeded games, gathers the save records they produce, and loads records back to check that
 * the same run goes on. The parameterised test plays one game per table row, then continues its
 * notable records and its last one directly. The other test edits a record so that stocks lie
 * below zero, stores it in a slot, and loads it through a restarted engine and the save screen.
 * Both compare the running game's id with a separate parse of the record.
 */
#include "app/launch.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "engine/core/data_node.h"
#include "engine/storage/files.h"
#include "game/mode/game_tools.h"
#include "game/save/game_mode_default_save.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"
#include "support/game/run_records.h"

namespace {

using Taken = RunRecords::Taken;

struct SweptGame {
    const char* Name;
    Playthrough::Setup Setup;
};

// GoogleTest finds this by argument-dependent lookup and prints the row by its name instead of its
// raw bytes.
void PrintTo(const SweptGame& game, std::ostream* out)
{
    *out << game.Name;
}

/// A few games of every country and level. In the Vikings' game many exchanges draw on the same iron.
const SweptGame Games[] = {
    {"VikingsD3", {.Country = "维京", .Level = "D3", .Seed = 217}},
    {"KingdomD1", {.Country = "王国", .Level = "D1", .Seed = 2}},
    {"KhanateD2Researched", {.Country = "汗国", .Level = "D2", .Seed = 5, .IsResearched = true}},
    {"HuaxiaD4", {.Country = "华夏", .Level = "D4", .Seed = 3, .MaxWaves = 12}},
    {"KingdomD5Researched", {.Country = "王国", .Level = "D5", .Seed = 4, .IsResearched = true, .MaxWaves = 12}},
};

Game::Save::GameModeDefaultSave Read(const std::string& record)
{
    Game::Save::GameModeDefaultSave read;
    read.ReadJson(record);
    return read;
}

class EveryRecord : public Playthrough, public testing::WithParamInterface<SweptGame> {};

TEST_P(EveryRecord, OfTheGameContinues)
{
    RunRecords records(*this);
    const Outcome outcome = Play(GetParam().Setup);
    ASSERT_NE(outcome.End, Ending::Stuck);
    EXPECT_GT(records.Weekly, 20);
    EXPECT_GT(records.InWeek, records.Weekly);
    for (const Taken& refused : records.Refused)
        ADD_FAILURE() << refused.Moment << ": " << refused.Refusal << "\n" << refused.Record;
    // No rule takes a stock below zero, at any moment of the game.
    EXPECT_THAT(records.EverBelowZero(), testing::IsEmpty());

    // A copy, so the list stays fixed while the continued games run.
    std::vector<Taken> continued = records.Notable;
    continued.push_back(records.Last);
    for (const Taken& taken : continued) {
        SCOPED_TRACE(taken.Moment);
        const auto run = Read(taken.Record);
        EXPECT_EQ(RunRecords::Continue(*this, taken.Record), std::nullopt);
        EXPECT_EQ(Mode().Save->GetId(), run.GetId());
        // Plays on briefly, so that trouble in running the loaded state shows under this record's
        // trace.
        RunFor(1);
    }
}

// GoogleTest needs these names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, EveryRecord, testing::ValuesIn(Games),
                         [](const testing::TestParamInfo<SweptGame>& game) { return std::string(game.param.Name); });

class ContinuedRun : public Playthrough {};

TEST_F(ContinuedRun, WithStocksBelowZeroFromAnEarlierGameLoadsFromTheSaveScreen)
{
    std::string record;
    // Each week overwrites the last, so the record left after Play is that of the latest week.
    EachWeek = [&](int) { record = Mode().GetSaveData(); };
    Play({.Country = "维京", .Level = "D3", .Seed = 217, .MaxSeconds = 5 * 60 + 1});
    // As earlier games left them: exchanges took between another's look at its inputs and its takes, a rider and his
    // horse shared one piece of leather; and the choosers take their points without looking.
    Engine::DataNode edited = Engine::DataNode::ParseJson(record);
    // The first pair spells out the type that the braced ones take.
    for (const auto& [stock, amount] : {std::pair("Iron", -8), {"PiJia", -2}, {"Stone", -1}, {"KeJiZhi", -12}})
        edited.Find("Resource")->Set(stock, Engine::DataNode::FromInteger(amount));
    record = edited.ToJson();
    const auto run = Read(record);
    SaveManager::Instance().SaveDataFile(2, record, run.SlotTitle(Engine::WallClock::Local()));
    MenuFixture::WriteVeteran();

    RestartEngine();
    LaunchGame();
    Ui.WaitUntilShown("GameLoadingPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);
    Ui.TapText("继续游戏");
    Ui.Tap("SaveReadPanel/Slot2");
    Ui.Tap("SaveReadPanel/Load");
    // Waiting for the panel to show comes first: the wait for it to hide could otherwise pass
    // before loading begins.
    Ui.WaitUntilShown("GameLoadingPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);

    // The menu runs a mode too, so the checks below could otherwise read its save.
    ASSERT_FALSE(Mode().Info.IsMainUI);
    EXPECT_EQ(Mode().Save->GetId(), run.GetId());
    // Negative stocks load as zero: Iron goes from -8 to 0.
    for (const char* stock : {"Iron", "PiJia", "Stone"})
        EXPECT_EQ(Mode().Save->GetResource(stock), 0) << stock;
    // This one keeps its debt through the load.
    EXPECT_EQ(Mode().Save->GetResource("KeJiZhi"), -12);
    EXPECT_EQ(Mode().Save->GetResource("Wood"), run.Save.Resource->GetOr("Wood", 0));
    const std::filesystem::path slot = DataFolder() / fmt::format("{}_2.save", SaveManager::KeySave);
    // Loading corrects only the state in memory; the slot's file still holds Iron at -8.
    EXPECT_EQ(Engine::Files::Read(slot, SaveManager::SlotFileLimit), record);
}

} // namespace
