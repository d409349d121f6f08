/*
 * Computes the balls' offsets from the chosen point. Small counts make a single ring; larger ones
 * are first divided among layers, then each ring outside the centre is laid out by the same
 * AddRing.
 */
#include "gas/game/tasks/fireball_places.h"

#include "engine/core/portable_math.h"

namespace {

constexpr int MostOnOneCircle = 4;
constexpr float SmallCircleRadius = 0.75f;

/// Spreads balls evenly around a circle, from its lowest point turned on by `startDegrees`.
void AddRing(std::vector<Vec2>& places, int count, float radius, float startDegrees)
{
    for (int i = 0; i < count; ++i) {
        const float degrees = startDegrees + 360 / static_cast<float>(count) * static_cast<float>(i) - 90;
        const float radians = glm::radians(degrees);
        places.emplace_back(radius * Engine::Cos(radians), radius * Engine::Sin(radians));
    }
}

float CalculateArrangeRadius(int count)
{
    return count == 1 ? 0 : SmallCircleRadius;
}

std::vector<Vec2> GenerateSmallCountLayout(int count)
{
    std::vector<Vec2> places;
    AddRing(places, count, CalculateArrangeRadius(count), 0);
    return places;
}

/// How many balls each ring takes, from the centre outward.
std::vector<int> AllocateToLayers(int count)
{
    // Ring n has room for 6n balls and the last takes what is left: 10 balls give 1, 6 and 3.
    std::vector<int> layers{1};
    for (int left = count - 1; left > 0; left -= layers.back())
        layers.push_back(std::min(left, 6 * static_cast<int>(layers.size())));
    return layers;
}

float CalculateLayerRadius(std::size_t layer)
{
    // Rings 1, 2 and 3 lie at 1.5, 4.5 and 7.5. Layer 0 must not come here, as the unsigned
    // subtraction would wrap.
    return static_cast<float>(2 * layer - 1) * 1.5f;
}

std::vector<Vec2> GenerateNestedFireBalls(int count)
{
    const std::vector<int> layers = AllocateToLayers(count);
    std::vector<Vec2> places{Vec2(0)};
    for (std::size_t layer = 1; layer < layers.size(); ++layer) {
        // Even rings are turned by half a step, which is 15 degrees for 12 balls.
        const float stagger = layer % 2 == 0 ? 180 / static_cast<float>(layers[layer]) : 0;
        AddRing(places, layers[layer], CalculateLayerRadius(layer), stagger);
    }
    return places;
}

} // namespace

std::vector<Vec2> ArrangeFireballs(int count)
{
    return count <= MostOnOneCircle ? GenerateSmallCountLayout(std::max(count, 1)) : GenerateNestedFireBalls(count);
}
