#include "app/launch.h"
#include "config/keys.h"
#include "engine/core/clock.h"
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
    /// The game takes a stock below zero, which some records hold.
    bool HasStockBelowZero = false;
};

void PrintTo(const SweptGame& game, std::ostream* out)
{
    *out << game.Name;
}

/// A few games of every country and level. The Vikings' game takes its iron below zero as its 48th week begins.
const SweptGame Games[] = {
    {"VikingsD3", {.Country = "维京", .Level = "D3", .Seed = 217}, true},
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

std::vector<std::pair<std::string, int>> Stocks(const Game::Save::GameModeDefaultSave& run)
{
    std::vector<std::pair<std::string, int>> stocks;
    for (const auto& [key, amount] : run.Save.Resource.value_or(Game::Save::Amounts()))
        stocks.emplace_back(key, amount);
    return stocks;
}

bool HasStockBelowZero(const Game::Save::GameModeDefaultSave& run)
{
    using namespace Manager::ResourceKeys;
    return std::ranges::any_of(Stocks(run), [](const auto& stock) {
        return stock.second < 0 && stock.first != KeJiZhi && stock.first != MoFaZhi;
    });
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
    EXPECT_EQ(
        std::ranges::any_of(records.Notable, [](const Taken& taken) { return HasStockBelowZero(Read(taken.Record)); }),
        GetParam().HasStockBelowZero);

    std::vector<Taken> continued = records.Notable;
    continued.push_back(records.Last);
    for (const Taken& taken : continued) {
        SCOPED_TRACE(taken.Moment);
        const auto run = Read(taken.Record);
        EXPECT_EQ(RunRecords::Continue(*this, taken.Record), std::nullopt);
        EXPECT_EQ(Mode().Save->GetId(), run.GetId());
        RunFor(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryRecord, testing::ValuesIn(Games),
                         [](const testing::TestParamInfo<SweptGame>& game) { return std::string(game.param.Name); });

class ContinuedRun : public Playthrough {};

TEST_F(ContinuedRun, WithIronBelowZeroLoadsFromTheSaveScreen)
{
    constexpr int Week = 48;
    std::string record;
    EachWeek = [&](int) { record = Mode().GetSaveData(); };
    Play({.Country = "维京", .Level = "D3", .Seed = 217, .MaxSeconds = (Week - 1) * 60 + 1});
    const auto run = Read(record);
    ASSERT_EQ(GameTools::TimeToWeekly(run.GetTime()), Week);
    ASSERT_LT(run.Save.Resource.value().GetOr("Iron", 0), 0);
    SaveManager::Instance().SaveDataFile(2, record, run.SlotTitle(Engine::WallClock::Local()));
    MenuFixture::WriteVeteran();

    RestartEngine();
    LaunchGame();
    Ui.WaitUntilShown("GameLoadingPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);
    Ui.TapText("继续游戏");
    Ui.Tap("SaveReadPanel/Slot2");
    Ui.Tap("SaveReadPanel/Load");
    Ui.WaitUntilShown("GameLoadingPanel");
    Ui.WaitUntilHidden("GameLoadingPanel", 30);

    ASSERT_FALSE(Mode().Info.IsMainUI);
    EXPECT_EQ(Mode().Save->GetId(), run.GetId());
    EXPECT_EQ(Mode().Save->GetResource("Iron"), run.Save.Resource->GetOr("Iron", 0));
    EXPECT_TRUE(Engine::Files::Exists(DataFolder() / fmt::format("{}_2.save", SaveManager::KeySave)));
}

} // namespace
