#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_pose.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

constexpr std::string_view Puppet = R"(
class: SkeletonData
Bones:
  arm: {Parent: leg, At: [128, 0], Turn: 10}
  leg: {}
Slots:
  hand: {Bone: arm, Sprite: Rig/club, Attachments: {sword: Rig/sword_iron}}
Clips:
  idle: {Bones: {arm: {Turn: 20}, leg: {Turn: 90}}}
  throw: {Seconds: 0.4, Bones: {arm: {Turn: [0, 100]}}, Events: {attack: 0.5}}
  salute: {Bones: {arm: {Turn: -80}}}
)";

class SkeletonTest : public EngineFixture {
public:
    SkeletonTest() { Assets().ProvideYaml(SkeletonData::AddressOf("Puppet"), Puppet); }

    static SkeletonAnimation& MakePuppet(std::string state = "")
    {
        return InstantiateYaml(state + "SkeletonAnimation: {Skeleton: Puppet}").RequireComponent<SkeletonAnimation>();
    }

    static std::shared_ptr<const SkeletonData> Load(std::string_view name, std::string_view yaml)
    {
        const std::string address = SkeletonData::AddressOf(name);
        Assets().ProvideYaml(address, "class: SkeletonData\n" + std::string(yaml));
        return std::dynamic_pointer_cast<const SkeletonData>(Assets().Require(address));
    }

    static float TurnOf(const SkeletonAnimation& skeleton, std::string_view bone)
    {
        return skeleton.Pose().Bone(skeleton.Data()->FindBone(bone).value()).Turn;
    }
};

TEST_F(SkeletonTest, AHigherTrackTakesOverItsBonesHoldsItsLastPoseAndMixesOut)
{
    SkeletonAnimation& puppet = MakePuppet();
    EXPECT_EQ(puppet.CurrentClip(0), "idle");
    const Vec2 shoulder = puppet.Pose().Place({})[*puppet.Data()->FindBone("arm")].Origin;
    EXPECT_NEAR(glm::distance(shoulder, Vec2(0, 1)), 0, 1e-4);

    ASSERT_TRUE(puppet.Play(1, "throw"));
    EXPECT_FALSE(puppet.Play(1, "missing"));
    RunFor(1);
    EXPECT_FLOAT_EQ(TurnOf(puppet, "arm"), 110);
    EXPECT_FLOAT_EQ(TurnOf(puppet, "leg"), 90);

    puppet.MixOut(1, 0.2f);
    Step(5);
    EXPECT_NEAR(TurnOf(puppet, "arm"), 70, 0.1);
    Step(6);
    EXPECT_FLOAT_EQ(TurnOf(puppet, "arm"), 30);
}

TEST_F(SkeletonTest, ClearingATrackJustBeforeAClipDoesNotMakeThePoseJump)
{
    SkeletonAnimation& puppet = MakePuppet();
    puppet.Play(1, "salute");
    Step();
    puppet.MixOut(1, 0.2f);
    puppet.Play(1, "throw", {.MixSeconds = 0.1f});
    EXPECT_FLOAT_EQ(TurnOf(puppet, "arm"), -70);
}

TEST_F(SkeletonTest, EventsAndCompletionComeOnceARoundAtAnySpeed)
{
    struct Case {
        bool Loop;
        float TimeScale;
        std::string_view Heard;
    };
    for (const Case& c : {Case{false, 1, "attack "}, Case{false, 2, "attack end "}, Case{false, 0, ""},
                          Case{false, INFINITY, "attack end "}, Case{true, 3, "attack end attack end "}}) {
        std::string heard;
        SkeletonAnimation& puppet = MakePuppet();
        puppet.Play(0, "throw",
                    {.Loop = c.Loop,
                     .TimeScale = c.TimeScale,
                     .OnComplete = [&] { heard += "end "; },
                     .OnEvent = [&](std::string_view name) { heard += std::string(name) + " "; }});
        Step(15);
        EXPECT_EQ(heard, c.Heard) << "at speed " << c.TimeScale;
        puppet.ClearTracks();
    }
}

TEST_F(SkeletonTest, ACallbackMayReplaceItsClipOrDropTheSkeleton)
{
    SkeletonAnimation& puppet = MakePuppet();
    puppet.Play(0, "throw", {.OnComplete = [&] { puppet.Play(0, "salute", {.Loop = true}); }});
    RunFor(0.5f);
    EXPECT_EQ(puppet.CurrentClip(0), "salute");

    puppet.Play(0, "throw",
                {.TimeScale = 100,
                 .OnComplete = [] { ADD_FAILURE() << "a dropped clip completed"; },
                 .OnEvent = [&](std::string_view) { puppet.SetData(nullptr); }});
    Step(2);
    EXPECT_EQ(puppet.ClipSeconds("throw"), 0);
    EXPECT_FALSE(puppet.SetAttachment("hand", "sword"));
}

TEST_F(SkeletonTest, DressSurvivesFirstActivationButNotReloading)
{
    SkeletonAnimation& puppet = MakePuppet("active: false\n");
    EXPECT_FALSE(puppet.SetAttachment("tail", "sword"));
    EXPECT_TRUE(puppet.SetAttachment("hand", "sword"));
    puppet.Node().SetActive(true);
    EXPECT_EQ(puppet.AttachmentOf("hand"), "sword");

    puppet.Tint = Color::Red;
    puppet.Play(2, "salute");
    puppet.SetData(puppet.Data());
    EXPECT_EQ(puppet.AttachmentOf("hand"), "");
    EXPECT_EQ(puppet.Tint, Color::White);
    EXPECT_EQ(puppet.CurrentClip(2), "");
}

TEST_F(SkeletonTest, ASharedAncestorDoesNotUndoWhatTheFirstParentChanged)
{
    Load("Knight", "Extends: [Puppet]\nSlots: {hand: {Sprite: Rig/lance, Attachments: {axe: Rig/axe_iron}}}");
    Load("Rider", "Extends: [Puppet]\nClips: {idle: {Bones: {arm: {X: 1}}}}");
    const auto both = Load("Both", "Extends: [Knight, Rider]");

    EXPECT_EQ(both->Slots.at(0).Picture->Name(), "lance");
    EXPECT_EQ(both->Slots.at(0).Attachments.size(), 2U);
    EXPECT_EQ(both->FindClip("idle")->Motions.size(), 1U);
    EXPECT_TRUE(both->FindClip("throw"));
}

TEST_F(SkeletonTest, FaultySourcesAreRefusedWithTheReason)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Extends: [Nobody]", "no skeleton 'Nobody'"},
        {"Bones: {a: {Parent: b}, b: {Parent: a}}", "its own ancestor"},
        {"Slots: {hat: {Bone: head}}", "no such bone"},
        {"Extends: [Puppet]\nClips: {c: {Alphas: {hat: 1}}}", "no such slot"},
        {"Extends: [Puppet]\nClips: {c: {Bones: {arm: {X: {0.5: 1, 0.2: 0}}}}}", "rising order"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load("Faulty", fault.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

using AnimatorTest = EngineFixture;

TEST_F(AnimatorTest, PlaysStatesInGameTimeAndRestartsWhenActivatedAgain)
{
    SceneObject& object = InstantiateYaml(R"(
SpriteRenderer: {}
Animator:
  States:
    Burst: {Seconds: 0.2, Tracks: [{Frames: [Effect/blast_1, Effect/blast_2], Alpha: [1, 0]}]}
    Spin: {Loop: true, Tracks: [{Turn: [0, 100]}]}
)");
    auto& animator = object.RequireComponent<Animator>();
    const auto& renderer = object.RequireComponent<SpriteRenderer>();
    RunFor(0.3f);
    EXPECT_GT(animator.NormalizedTime(), 1);
    EXPECT_EQ(renderer.Sprite->Name(), "blast_2");
    EXPECT_EQ(renderer.Color.A, 0);

    animator.Play("Spin");
    animator.Speed = 3;
    Step(25);
    EXPECT_NEAR(object.LocalRotation(), 50, 0.1);
    Time::SetScale(0);
    Step(5);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 0.01);

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Burst");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    EXPECT_EQ(renderer.Sprite->Name(), "blast_1");
}

} // namespace
