/*
 * Turns the share of a tween's time into the share of its way. `Eased` settles both ends itself,
 * so the curves see only what lies between, and several of the Out curves are an In curve run from
 * the other end on the time left.
 */
#include "engine/tween/ease.h"

#include "engine/core/portable_math.h"

#include <numbers>

namespace Engine {
namespace {

float InBack(float t)
{
    // Swings back by a tenth of the way.
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall followed by three bounces, each a quarter as high as the one before.
float OutBounce(float t)
{
    const float time = t * 2.75f;
    // A parabola that touches 1 at `halfWidth` to either side of `peak` and is furthest from 1 at
    // `peak`: the second arc runs from 1 to 2 and dips to 0.75 at 1.5.
    const auto arc = [time](float peak, float halfWidth) {
        return 1 - halfWidth * halfWidth + (time - peak) * (time - peak);
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 0.5f);
    if (time < 2.5f)
        return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

} // namespace

float Eased(Ease ease, float t)
{
    // Keeps the ends exact: `InExpo` alone would start at 2 to the power of -10, not at 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::InOutSine:
        return (1 - Cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::InExpo:
        return Exp2(-10 * left);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(left);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

} // namespace Engine
