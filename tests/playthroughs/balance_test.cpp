/*
 * Plays runs from start to end, or for a few waves or seconds, and checks how they went. Play
 * returns the outcome, while Mode() still gives access to the run afterwards for its stage and
 * save.
 */
#include "game/save/sample_runs.h"
#include "support/game/playthrough.h"

namespace {

class EasyGame : public Playthrough, public testing::WithParamInterface<const char*> {};

TEST_P(EasyGame, IsWonWithoutResearch)
{
    const Outcome outcome = Play({.Country = GetParam()});

    EXPECT_EQ(outcome.End, Ending::Won);
    EXPECT_EQ(outcome.WavesBeaten, 8);
    EXPECT_GE(Mode().Save->GetStageIndex(), 2);
}

std::string CountryName(const testing::TestParamInfo<const char*>& info)
{
    // Picked by position, so the order must match the suite's values; a fifth country without a
    // name here would throw. GoogleTest wants ASCII letters, digits or underscores in these names.
    return std::array{"Kingdom", "Khanate", "Huaxia", "Vikings"}.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Countries, EasyGame, testing::Values("王国", "汗国", "华夏", "维京"), CountryName);

TEST_F(Playthrough, APlayerWhoBuildsNothingLoses)
{
    const Outcome outcome = Play({.IsIdle = true});

    EXPECT_EQ(outcome.End, Ending::Lost);
    EXPECT_EQ(outcome.WavesBeaten, 0);
}

TEST_F(Playthrough, TheSameSeedAndMovesGiveTheSameRecord)
{
    const auto record = [this](std::uint64_t seed) {
        Play({.Level = "D4", .Seed = seed, .IsResearched = true, .MaxWaves = 3});
        Mode().OnSyncSave();
        // The id is dropped so that it cannot make two records differ.
        Mode().Save->Save.Id.reset();
        return Mode().Save->ToJson();
    };

    const std::string first = record(7);
    // Playing seed 8 between the two runs of seed 7 also shows that nothing left over from another
    // run changes the record.
    EXPECT_NE(record(8), first);
    EXPECT_EQ(record(7), first);
}

TEST_F(Playthrough, TheDevelopersSampleIsATownThatGoesOn)
{
    LoadGame(Game::Save::SampleRuns::Developer());
    RunFor(5);

    EXPECT_FALSE(WasLogged("OnContinueGame"));
    EXPECT_EQ(Mode().Save->GetStageIndex(), 2);
    EXPECT_GT(Mode().RenKo(), 30);
}

} // namespace
