#pragma once

namespace Engine {

/// The pace of a tween over its duration.
enum class Ease { Linear, OutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InExpo, InBack, OutBack, OutBounce };

/// How far along a tween is after the share `t` of its time: exactly 0 at 0 and 1 at 1, and beyond them in between
/// for the curves that overshoot.
float Eased(Ease ease, float t);

} // namespace Engine
