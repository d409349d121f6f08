/*
 * Plays whole battles and checks how they end and how the fighters behave on the way. One group
 * runs a table of armies against waves at two game speeds and compares the outcome. The others
 * sample positions during a fight, or set up a narrow spot in the town, to catch fighters that
 * heap up, stand idle or get stuck.
 */
#include "engine/core/random.h"
#include "engine/paths/path_finder.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_achieve.h"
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

// GoogleTest finds this by argument lookup and prints the name in a failure in place of the raw
// bytes.
void PrintTo(const Matchup& matchup, std::ostream* out)
{
    *out << matchup.Name;
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits. AllArms, for example, sends 48 soldiers against 37 enemies and must win, while
// Undefended has no army and must lose.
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
    // The factor leaves room for the speed that is added to it: seed 5 gives 51 and 53, seed 6
    // gives 61 and 63, so no two battles share a seed.
    return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() * 10 : 0;
}

class BattleTest : public BattleFixture {};

class BattleOutcomeTest : public BattleFixture, public testing::WithParamInterface<std::tuple<Matchup, int>> {};

TEST_P(BattleOutcomeTest, EndsByItself)
{
    const auto& [matchup, speed] = GetParam();
    // Seeding comes before the battle is set up because the soldiers' starting places are drawn at
    // random too.
    Engine::Random::Seed(speed + ShuffleSeed());
    BeginBattle(matchup.Army, matchup.Wave);
    // The goblin king's boulders would otherwise empty the little town and end the game that way.
    AddCapacity(50, 0, 50);
    Mode().SetGameSpeed(static_cast<float>(speed));

    // The limit shrinks with the speed, 240 at speed 1 and 80 at speed 3, so both allow the same
    // amount of game time.
    ASSERT_TRUE(RunUntil([] { return !IsFighting(); }, 240.0f / static_cast<float>(speed)));
    EXPECT_EQ(Wall().IsKilled(), !matchup.IsWon);
    // A win needs the wall standing and no enemy alive; a defeat needs the wall down with enemies
    // left over.
    EXPECT_EQ(Living(Enemy).empty(), matchup.IsWon);
}

INSTANTIATE_TEST_SUITE_P(, BattleOutcomeTest, testing::Combine(testing::ValuesIn(Matchups), testing::Values(1, 3)),
                         [](const auto& info) {
                             return fmt::format("{}AtSpeed{}", std::get<0>(info.param).Name, std::get<1>(info.param));
                         });

TEST_F(BattleTest, ArmiesFormUpThenFightWithoutHeapsOrIdlers)
{
    BeginBattle({{40, "1", {"TieJian", "PiJia"}}}, {{50, "103"}});
    // At this moment the soldiers should be standing in their places, before the fight pulls them
    // out.
    RunFor(12.5f);
    for (const FightCharacterDefault* soldier : Living(Player))
        EXPECT_TRUE(soldier->CFormation().IsNearFormation(0.01f));

    int inReach = 0, idle = 0, mostOnOneSpot = 0;
    const auto watch = [&] {
        const auto soldiers = Living(Player);
        for (const FightCharacterDefault* soldier : soldiers) {
            // The inner lambda copies the range and the soldier, so it can be handed to an
            // algorithm after this one has returned.
            const auto isWithin = [&](float range) {
                return [=](const auto* other) {
                    return glm::distance(other->GetPosition(), soldier->GetPosition()) < range;
                };
            };
            // The soldier counts itself, so the least possible value is 1, and the limit of 2
            // below allows one other on the same spot.
            mostOnOneSpot = std::max(mostOnOneSpot, static_cast<int>(std::ranges::count_if(soldiers, isWithin(0.06f))));
            if (std::ranges::any_of(Living(Enemy), isWithin(0.4f))) {
                ++inReach;
                // Adds one when an enemy is close enough but the soldier is not carrying out its
                // basic attack.
                idle += !soldier->ASC->HasTag(GAS::Runtime::GTagLib::释放_普攻());
            }
        }
    };
    // Up to 120 looks half a second apart cover a minute of fighting, ending sooner when no enemy
    // is left.
    for (int look = 0; look < 120 && !Living(Enemy).empty(); ++look) {
        watch();
        RunFor(0.5f);
    }
    // Makes sure there were enough samples for the next ratio to mean something: with 200 in
    // reach, fewer than 40 may be idle.
    EXPECT_GT(inReach, 100);
    EXPECT_LT(idle, inReach / 5);
    EXPECT_LE(mostOnOneSpot, 2);
}

TEST_F(BattleTest, RidersLeftStandingOnTheTownsBuildingsRideOutToTheFoe)
{
    // A deep enough army reaches back into the town in formation. Two riders freed there stand on the buildings above
    // and below a street, touching, and the open ground nearest to both is the street between them.
    StartGame();
    const Vec2i tile(Mode().GetChengQiang()->XY.x - 2, 3);
    const Vec3 lower = Place("113", tile).Node().Position();
    Place("113", tile + Vec2i(0, 1));
    // The new buildings have to enter the path grid before the nodes around them are looked up.
    Event::Bus().TriggerEvent<Event::UpdateAstarEvent>();
    RunFor(0.5f);
    const Engine::GridGraph& grid = Mode().AStar->Grid;
    // Snapping to a node puts the street's centre where the path finder sees it. The riders then
    // stand 0.25 below and above it, half a unit apart.
    const Vec2 street = grid.PositionOf(grid.NodeAt(Vec2(lower) + Vec2(0, 0.5f)));
    const std::array places{street - Vec2(0, 0.25f), street + Vec2(0, 0.25f)};
    // These assertions prove the set-up: the street is open and both starting places are blocked.
    // Otherwise the riders could pass without meeting the difficulty.
    ASSERT_TRUE(grid.IsWalkable(grid.NodeAt(street)));
    for (const Vec2& place : places)
        ASSERT_FALSE(grid.IsWalkable(grid.NodeAt(place)));

    // The enemy's tree is off, so its position can be read once and used for the whole run.
    const Vec3 foe = PlaceEnemy("301", {Wall().GetPosition().x + 1.5f, street.y}).GetPosition();
    std::vector<FightCharacterDefault*> riders;
    for (const Vec2& place : places) {
        riders.push_back(&MakeFighter("17", {"GangJian", "Ma", "BanJia"}, Player, place));
        RunTree(*riders.back(), "{Subtree: Parts/Engage}");
    }
    std::array<bool, 2> haveReached{};
    EXPECT_TRUE(RunUntil([&] {
        for (std::size_t i = 0; i < riders.size(); ++i)
            haveReached.at(i) |= glm::distance(riders[i]->GetPosition(), foe) < 1;
        return haveReached[0] && haveReached[1];
    })) << "they stood where they were, each stepping into the other";
}

} // namespace
