#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

/// The one way from float to int: truncates toward zero, saturates at the ends and reads NaN as 0.
constexpr int ToInt(double value)
{
    if (value != value)
        return 0;
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int FloorToInt(float value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value)
{
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value)
{
    return ToInt(std::nearbyint(value));
}

/// Lets NaN pass, and is defined for crossed bounds too.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// The direction of a vector, or zero for one too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class Vector>
Vector MoveTowards(const Vector& from, const Vector& to, float step)
{
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static const Color White, Black, Red, Green, Blue, Yellow, Gray, Clear;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An upright rectangle between two corners; y points up.
struct Rect {
    Vec2 Min{0}, Max{0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const
    {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
    /// A mapping that flattens the plane has no inverse; its answer only undoes the move.
    Affine Inverse() const;
};

} // namespace Engine

using Engine::Color;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
