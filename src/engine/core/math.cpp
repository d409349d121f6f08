/*
 * Parses hex colours and builds and inverts affine maps, taking sine and cosine from the engine's
 * portable functions.
 */
#include "engine/core/math.h"

#include "engine/core/portable_math.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        return FromRgb(digits);
    // With eight digits the low byte is alpha: "#FF000080" gives the colour 0xFF0000 and alpha
    // 128/255, about 0.5.
    return FromRgb(digits >> 8U, static_cast<float>(digits & 0xffU) / 255);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = Sin(glm::radians(degrees));
    const float cosine = Cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const
{
    Affine inverse;
    if (const float determinant = X.x * Y.y - Y.x * X.y; determinant != 0) {
        inverse.X = Vec2(Y.y, -X.y) / determinant;
        inverse.Y = Vec2(-Y.x, X.x) / determinant;
    }
    // Needs the inverted axes set above; with a zero determinant they are still the identity, so
    // this is just -Origin.
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

} // namespace Engine
