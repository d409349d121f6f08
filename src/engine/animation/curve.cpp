/*
 * Turns written data into keys and reads eased values between them. FromData insists on strictly
 * rising places, and At relies on that: it stops at the first key beyond the progress, and the gap
 * it divides by is never zero.
 */
#include "engine/animation/curve.h"

#include "engine/core/data_node.h"
#include "engine/core/math.h"
#include "engine/core/number_text.h"

#include <algorithm>

namespace Engine {

Curve Curve::FromData(const DataNode& node, const ReadContext&)
{
    Curve curve;
    if (node.IsScalar())
        curve._keys.push_back({0, node.AsFloat()});

    // Three list items have 2 gaps and land on 0, 0.5 and 1. The lower bound of 1 puts a single
    // item at 0 instead of dividing by zero.
    const float gaps = std::max(static_cast<float>(node.Items().size()) - 1, 1.0f);
    for (const DataNode& item : node.Items()) {
        const auto progress = node.IsMap() ? TryParseFloat(item.Key()) : static_cast<float>(curve._keys.size()) / gaps;
        if (!progress || *progress < 0 || *progress > 1)
            item.Fail("a key's place is a number from 0 to 1");
        if (!curve.IsEmpty() && *progress <= curve._keys.back().Progress)
            item.Fail("keys go in rising order");
        curve._keys.push_back({*progress, item.AsFloat()});
    }
    return curve;
}

float Curve::At(float progress, float otherwise) const
{
    const Key* before = nullptr;
    for (const Key& key : _keys) {
        if (progress < key.Progress) {
            if (!before)
                return key.Value;
            const float t = (progress - before->Progress) / (key.Progress - before->Progress);
            // Smoothstep: t = 0.25 becomes 0.0625 * 2.5 = 0.15625, so motion starts and ends
            // gently.
            return Lerp(before->Value, key.Value, t * t * (3 - 2 * t));
        }
        before = &key;
    }
    return before ? before->Value : otherwise;
}

} // namespace Engine
