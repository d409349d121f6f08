#include "engine/core/random.h"
#include "game/units/formation/formation_component.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "units/battle_fixture.h"

namespace {

using enum FightPowerType;

struct Matchup {
    std::string Name;
    std::vector<BattleFixture::Squad> Army;
    std::vector<BattleFixture::Horde> Wave;
    bool IsWon;
};

void PrintTo(const Matchup& matchup, std::ostream* out)
{
    *out << matchup.Name;
}

const Matchup Matchups[] = {
    {"AllArms",
     {{30, "1", {"TieJian", "LianJia"}}, {12, "2", {"GongJian"}}, {6, "7", {"TieJian", "Ma"}}},
     {{24, "103"}, {8, "102"}, {4, "105"}, {1, "301"}},
     true},
    {"RidersOnly",
     {{12, "17", {"GangJian", "Ma", "BanJia"}}, {10, "19", {"Nu", "Ma"}}},
     {{8, "153"}, {8, "201"}},
     true},
    {"Monsters",
     {{30, "22", {"GangJian", "BanJia"}}, {12, "3", {"T_GangTouMao", "BanJia"}}, {16, "4", {"GangNu", "BanJia"}}},
     {{1, "401"}, {1, "302"}, {2, "304"}},
     true},
    {"SkeletonKing", {{10, "33", {"TieJian", "BanJia"}}, {4, "18", {"GongJian", "Ma"}}}, {{1, "402"}}, false},
    {"Overrun", {{4, "1", {"MuGun"}}}, {{20, "101"}, {4, "106"}, {4, "202"}, {2, "205"}, {1, "305"}}, false},
    {"Undefended", {}, {{1, "401"}, {1, "304"}}, false},
};

/// 0 in an ordinary run; `--gtest_shuffle --gtest_repeat=N` plays every battle with N other seeds.
std::uint64_t ShuffleSeed()
{
    return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() * 10 : 0;
}

class BattleTest : public BattleFixture {};

class BattleOutcomeTest : public BattleFixture, public testing::WithParamInterface<std::tuple<Matchup, int>> {};

TEST_P(BattleOutcomeTest, EndsByItself)
{
    const auto& [matchup, speed] = GetParam();
    Engine::Random::Seed(speed + ShuffleSeed());
    BeginBattle(matchup.Army, matchup.Wave);
    // The goblin king's boulders would otherwise empty the little town and end the game that way.
    AddCapacity(50, 0, 50);
    Mode().SetGameSpeed(static_cast<float>(speed));

    ASSERT_TRUE(RunUntil([] { return !IsFighting(); }, 240.0f / static_cast<float>(speed)));
    EXPECT_EQ(Wall().IsKilled(), !matchup.IsWon);
    EXPECT_EQ(Living(Enemy).empty(), matchup.IsWon);
}

INSTANTIATE_TEST_SUITE_P(, BattleOutcomeTest, testing::Combine(testing::ValuesIn(Matchups), testing::Values(1, 3)),
                         [](const auto& info) {
                             return fmt::format("{}AtSpeed{}", std::get<0>(info.param).Name, std::get<1>(info.param));
                         });

TEST_F(BattleTest, ArmiesFormUpThenFightWithoutHeapsOrIdlers)
{
    BeginBattle({{40, "1", {"TieJian", "PiJia"}}}, {{50, "103"}});
    RunFor(12.5f);
    for (const FightCharacterDefault* soldier : Living(Player))
        EXPECT_TRUE(soldier->CFormation().IsNearFormation(0.01f));

    int inReach = 0, idle = 0, mostOnOneSpot = 0;
    const auto watch = [&] {
        const auto soldiers = Living(Player);
        for (const FightCharacterDefault* soldier : soldiers) {
            const auto isWithin = [&](float range) {
                return [=](const auto* other) {
                    return glm::distance(other->GetPosition(), soldier->GetPosition()) < range;
                };
            };
            mostOnOneSpot = std::max(mostOnOneSpot, static_cast<int>(std::ranges::count_if(soldiers, isWithin(0.06f))));
            if (std::ranges::any_of(Living(Enemy), isWithin(0.4f))) {
                ++inReach;
                idle += !soldier->ASC->HasTag(GAS::Runtime::GTagLib::释放_普攻());
            }
        }
    };
    for (int look = 0; look < 120 && !Living(Enemy).empty(); ++look) {
        watch();
        RunFor(0.5f);
    }
    EXPECT_GT(inReach, 100);
    EXPECT_LT(idle, inReach / 5);
    EXPECT_LE(mostOnOneSpot, 2);
}

} // namespace
