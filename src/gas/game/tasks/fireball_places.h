#pragma once

#include "engine/core/math.h"

#include <vector>

// The fireballs fall where the marker of the skill bar shows them, so that pattern is a rule: its angles come from
// the portable sines, and the marker only draws it.

/// Where so many fireballs (HuoQiu) fall around the point the player chose: up to four on one small circle, more in
/// rings. One at least.
std::vector<Vec2> ArrangeFireballs(int count);
