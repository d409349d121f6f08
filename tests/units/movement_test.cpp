/*
 * Sends a pooled civilian and two fighters on walks and checks where they end, which clip the
 * skeleton plays and what remains of a route after a stop, a freeze or a return to the pool. The
 * fixture holds one civilian along with its move component and skeleton. Tests set a target,
 * advance the frames and then read the state.
 */
#include "engine/animation/skeleton_animation.h"
#include "game/mode/template_paths.h"
#include "game/units/look/anim_component.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"
#include "units/units_fixture.h"

namespace {

class MovementTest : public UnitsFixture {
public:
    static PingMinCharacter& TakeCivilian()
    {
        return Pool().GetObject(TemplatePaths::Character("王国_PingMin"))->RequireComponent<PingMinCharacter>();
    }

    // Must stay declared before Move and Skeleton, whose initialisers read it.
    PingMinCharacter& Walker = TakeCivilian();
    CMoveComponent& Move = *Walker.CMove();
    Engine::SkeletonAnimation& Skeleton = *Walker.CSpine()->Skeleton;
};

TEST_F(MovementTest, AWalkEndsExactlyOnItsLastWaypointAndTheClipsFollowIt)
{
    int arrivals = 0;
    // Reaching the first target extends the route from within the callback. The once-only action
    // has to wait for the end of the extended route, so one arrival is counted, not two.
    Move.SetTarget(MoveSource::Player, {-1, 0, 0}, true, [&] { Move.AddTarget({-1.237f, 0.5f, 0}); });
    Move.AddOnceReachedTargetAction([&] { ++arrivals; });
    RunFor(0.3f);
    EXPECT_EQ(Skeleton.CurrentClip(0), "run");
    EXPECT_TRUE(Skeleton.FlipX);
    Walker.Node().RequireComponent<CAnimComponent>().SetMoveAnim(CAnimComponent::SAnimationName::步行, "slow");
    Step();
    EXPECT_EQ(Skeleton.CurrentClip(0), "walk");
    EXPECT_EQ(arrivals, 0);

    RunFor(2);
    // Compared exactly: the last step must land on the waypoint, neither short of it nor past it.
    EXPECT_EQ(Walker.GetPosition(), Vec3(-1.237f, 0.5f, 0));
    EXPECT_EQ(Skeleton.CurrentClip(0), "idle");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MovementTest, ALowerSourceCannotTakeOverAndAFreezeKeepsTheRoute)
{
    Move.SetTarget(MoveSource::Skill, {1, 0, 0}, false);
    // Refused because the skill's route ranks higher, so the walk still ends at (1, 0, 0).
    Move.SetTarget(MoveSource::Player, {0, 5, 0}, false);
    Step(10);
    Move.IsStopMove = true;
    const Vec3 frozenAt = Walker.GetPosition();
    Step(10);
    EXPECT_EQ(Walker.GetPosition(), frozenAt);

    Move.IsStopMove = false;
    RunFor(1);
    EXPECT_EQ(Walker.GetPosition(), Vec3(1, 0, 0));
}

TEST_F(MovementTest, ARouteThatComesAfterAStopOrAfterTheLifeIsDropped)
{
    // The callback fails the test if it ever runs; the two steps after the stop give a late route
    // time to come in.
    Move.SetTarget(MoveSource::Player, {3, 0, 0}, true, [] { FAIL(); });
    Move.StopMove();
    EXPECT_TRUE(Move.HasReachedTarget());
    Step(2);

    Move.SetTarget(MoveSource::Player, {3, 0, 0}, true, [] { FAIL(); });
    // Marks this life with a hat, a tint and a pending route, none of which may show in the next
    // one.
    Walker.EnableJuMinArriveBody({"axe", "straw"});
    EXPECT_EQ(Skeleton.AttachmentOf("hat"), "role/straw");
    Walker.CSpine()->SetColor(Color::Clear);
    Pool().ReleaseObject(Walker.Node());
    // Unless the pool hands back the same body, the checks below would say nothing about reuse.
    ASSERT_EQ(&TakeCivilian(), &Walker);
    Step(5);
    EXPECT_EQ(Walker.GetPosition(), Vec3(0));
    EXPECT_EQ(Skeleton.CurrentClip(0), "idle");
    EXPECT_EQ(Skeleton.AttachmentOf("hat"), "");
    EXPECT_EQ(Skeleton.Tint, Color::White);
}

TEST_F(MovementTest, FightersSlideAlongWhatTheyMayNotOverlap)
{
    InstantiateYaml("{layer: PlayerChengQiang, BoxCollider2D: {Size: [1, 10]}}");
    FightCharacterDefault& goblin = MakeFighter("101", {"E_MuGun"}, FightPowerType::Enemy, {1, 0});
    FightCharacterDefault& soldier = MakeFighter("1", {"MuGun"}, FightPowerType::Player, {1, -3});
    goblin.CMove()->SetTarget(MoveSource::Player, {-1, 2, 0}, false);
    soldier.CMove()->SetTarget(MoveSource::Player, {-1, -3, 0}, false);
    RunFor(15);

    // The box is 1 wide, so its face is 0.5 from its middle, and the goblin is held about 0.135
    // further out. Blocked in x, it still slides up to its target's height of 2 and goes idle
    // there. The soldier walks through the same box.
    EXPECT_NEAR(goblin.GetPosition().x, 0.635f, 0.015f);
    EXPECT_NEAR(goblin.GetPosition().y, 2, 0.1f);
    EXPECT_EQ(goblin.CMove()->State, CMoveComponent::MoveState::Idle);
    EXPECT_GT(goblin.CMove()->LastMoveTime(), 1);
    EXPECT_EQ(soldier.GetPosition().x, -1);
}

TEST_F(MovementTest, AFrameNoteIsReadableForExactlyTheNextFrame)
{
    Walker.SetDataFrame("note", 1);
    Walker.SetDataFrame("note", 2);
    // Not readable in the frame that wrote it, so the default 0 comes back. The second write
    // replaced the first, hence 2 in the next frame.
    EXPECT_EQ(Walker.GetDataFrame<int>("note"), 0);
    Step();
    EXPECT_EQ(Walker.GetDataFrame<int>("note"), 2);
    Step();
    EXPECT_EQ(Walker.GetDataFrame<int>("note"), 0);
}

} // namespace
