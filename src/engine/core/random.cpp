/*
 * Turns one 64-bit Mersenne Twister stream into whole numbers, floats, points and UUIDs. Each draw
 * goes through `Next`, so an extra call shifts the results after it. Until `Seed` is called, the
 * generator runs from the standard library's default seed.
 */
#include "engine/core/random.h"

#include "engine/core/shared.h"

#include <fmt/core.h>

#include <random>

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937_64 Bits;
};

// A float holds every whole number up to 2^24, so the remainders below convert exactly.
constexpr std::uint32_t FloatSteps = 1U << 24U;

template <class Vector>
Vector InsideUnitBall()
{
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

void Seed(std::uint64_t seed)
{
    Shared<Generator>().Bits.seed(seed);
}

std::uint64_t Next()
{
    return Shared<Generator>().Bits();
}

int Range(int min, int max)
{
    if (min == max)
        return min;
    // Taken in 64 bits, since the distance may not fit an `int`. A reversed range counts down:
    // `Range(5, 2)` gives 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max)
{
    return Lerp(min, max, static_cast<float>(Next() % FloatSteps) / (FloatSteps - 1));
}

float Value()
{
    return static_cast<float>(Next() % FloatSteps) / FloatSteps;
}

Vec2 InsideUnitCircle()
{
    return InsideUnitBall<Vec2>();
}

Vec3 InsideUnitSphere()
{
    return InsideUnitBall<Vec3>();
}

std::string Uuid()
{
    // Drawn in separate statements, because C++ does not fix the order in which call arguments are
    // evaluated.
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, high >> 16U & 0xffffU, high & 0xfffU,
                       0x8000U | low >> 50U, low & 0xffffffffffffU);
}

} // namespace Engine::Random
