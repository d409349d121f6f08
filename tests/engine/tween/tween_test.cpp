/*
 * Plays tweens on scene objects by letting the fixture's time run, then reads the objects and the
 * completion callbacks. The cases cover the easing curves, the order of steps in a sequence,
 * paused time, ownership, killing and looping. Most samples are taken halfway through a step,
 * where a wrong start value would show.
 */
#include "engine/tween/tween.h"

#include "engine/core/clock.h"
#include "support/engine_fixture.h"

using namespace Engine;

using TweenTest = EngineFixture;

TEST(EaseTest, CurvesHaveTheirShapes)
{
    // The values follow from the usual formulas: InExpo at 0.9 is 2^(10 * (0.9 - 1)) = 0.5.
    // OutBack at 0.58 mirrors InBack at 0.42, hence 1.1 against -0.1.
    const struct {
        Ease Curve;
        float Time, Expected;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},
                 {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.75f, 0.9375f},
                 {Ease::InOutSine, 1 / 3.f, 0.25f}, {Ease::InExpo, 0.9f, 0.5f},
                 {Ease::InBack, 0.42f, -0.1f},      {Ease::OutBack, 0.58f, 1.1f},
                 {Ease::OutBounce, 1 / 2.75f, 1},   {Ease::OutBounce, 1.5f / 2.75f, 0.75f}};
    for (const auto& [curve, time, expected] : cases)
        EXPECT_NEAR(Eased(curve, time), expected, 1e-3f) << static_cast<int>(curve);
}

TEST_F(TweenTest, StepsOfASequenceStartFromWhereTheLastOneEnded)
{
    SceneObject& object = SceneObject::Create("box");
    int completions = 0;
    // Scaling to 3 takes the first second, with the joined move beside it; the interval takes the
    // next, and scaling to 0 the third. At 2.5 s the scale is halfway from 3 to 0, so 1.5;
    // starting from the original 1 would give 0.5.
    Tweens::Sequence()
        .Append(Tweens::Scale(object, 3, 1))
        .Join(Tweens::LocalMove(object, {10, 0, 0}, 0.5f))
        .AppendInterval(1)
        .Append(Tweens::Scale(object, 0, 1))
        .OnComplete([&] { ++completions; });

    RunFor(0.5f);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3f);
    EXPECT_EQ(object.LocalPosition().x, 10);
    RunFor(2);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-3f);
    RunFor(1);
    EXPECT_EQ(object.LocalScale().x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayWhilePausedAndTheLaterOneWins)
{
    float scaled = 0, contested = 0;
    Time::SetScale(0);
    Tweens::Progress(Lifetime::Application(), 1, [&](float t) { scaled = t; });
    Tweens::Value(Lifetime::Application(), 0.f, 1.f, 1, [&](float value) { contested = value; }).SetUnscaled();
    // Both unscaled tweens write the same variable in each step. Halfway they give 0.5 and 4, and
    // the one created later has the last word.
    Tweens::Value(Lifetime::Application(), 0.f, 8.f, 1, [&](float value) { contested = value; }).SetUnscaled();
    RunFor(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(contested, 4, 1e-3f);
}

TEST_F(TweenTest, EndsWithItsObjectsLifeUnlessItHasAnotherOwner)
{
    SceneObject& pooled = SceneObject::Create("pooled");
    SceneObject& destroyed = SceneObject::Create("destroyed");
    std::string completed;
    Tweens::Move(pooled, {1, 0, 0}, 1).OnComplete([&] { completed += "pooled"; });
    Tweens::Move(destroyed, {1, 0, 0}, 1).OnComplete([&] { completed += "destroyed"; });
    Tweens::Move(destroyed, {1, 0, 0}, 1).SetOwner(Lifetime::Application()).OnComplete([&] { completed += "free"; });
    RunFor(0.5f);
    // Ending the lives stops the tween where it is, at 0.5, without its callback. The tween owned
    // by the application completes although its object is gone.
    pooled.EndLives();
    destroyed.Destroy();
    RunFor(1);
    EXPECT_EQ(completed, "free");
    EXPECT_NEAR(pooled.Position().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, KillingCompletesOnlyOnRequest)
{
    SceneObject& object = SceneObject::Create("box");
    int completions = 0;
    Tweens::Scale(object, 5, 1).SetId("grow").OnComplete([&] { ++completions; });
    const Tween instant = Tweens::Move(object, {2, 0, 0}, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);

    // The scaling has to be killed first, without completion, so that KillAll finds only the move
    // to complete. A duration of 0 does not complete a tween at its creation.
    Tweens::Kill("grow");
    Tweens::KillAll(object, true);
    EXPECT_FALSE(instant.IsActive());
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.LocalScale().x, 1);
    EXPECT_EQ(object.Position().x, 2);
}

TEST_F(TweenTest, LoopsRunBackThroughTheirStepsAndShakesEndAtRest)
{
    SceneObject& object = SceneObject::Create("box");
    Tweens::Sequence()
        .Append(Tweens::Scale(object, 2, 1))
        .Append(Tweens::Scale(object, 10, 1))
        .SetBackAndForth(Tween::Forever);
    Tweens::ShakePosition(object, 0.3f, {1, 1}, 10, 90);
    RunFor(0.1f);
    EXPECT_NEAR(glm::length(object.LocalPosition()), 1, 1e-3f);
    RunFor(0.4f);
    // Samples lie in the middle of each one-second step: 1 to 2 gives 1.5 and 2 to 10 gives 6. The
    // way back passes the same values in reverse, then the loop turns forward again.
    for (const float expected : {1.5f, 6.f, 6.f, 1.5f, 1.5f, 6.f}) {
        EXPECT_NEAR(object.LocalScale().x, expected, 1e-2f);
        RunFor(1);
    }
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
}
