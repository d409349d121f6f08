/*
 * Checks that the engine's own sine, cosine, arctangent, power of two and power of ten give exact,
 * repeatable results. The first test compares chosen arguments bit for bit with expected values
 * written in hexadecimal, so that no decimal rounding creeps in. The second sweeps wide ranges and
 * gathers the differences from the C library per function, failing just when they add up to too
 * much.
 */
#include "engine/core/portable_math.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Engine;

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

/// How many floats lie between two, counting across zero.
std::int64_t Ulps(float a, float b)
{
    // Turns a float into its place on one even number line. The bits of negative floats grow with
    // their magnitude, so they are mirrored: -0 lands on 0 like +0, and the smallest negative
    // float on -1, two steps from the smallest positive one. The 64-bit result leaves room for
    // differences between far ends.
    const auto place = [](float value) {
        const auto bits = std::bit_cast<std::int32_t>(value);
        return bits < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - bits : std::int64_t{bits};
    };
    return std::abs(place(a) - place(b));
}

// Call is just the label a failure prints; Result is already computed when the table is built.
struct Known {
    const char* Call;
    float Result;
    float Expected;
};

/// Compares one function with the C library, in float and in double rounded to float, over a list of arguments.
struct Agreement {
    const char* Name;
    int Count = 0;
    int OffDouble = 0;
    std::int64_t WorstUlps = 0;

    void Add(float ours, float inFloat, double inDouble)
    {
        ++Count;
        // Comparing bits makes -0 and 0 count as different, which == would not.
        OffDouble += std::bit_cast<std::uint32_t>(ours) != std::bit_cast<std::uint32_t>(static_cast<float>(inDouble));
        // The step distance is taken from the float result, while the count above is taken from
        // the double one.
        WorstUlps = std::max(WorstUlps, Ulps(ours, inFloat));
    }
};

} // namespace

// The edges include the ends of the float range. Exp2(-149.6) rounds up to the smallest float,
// 2^-149, while Exp2(-150) is exactly half of that and goes to the even neighbour, 0. Exp2(128) is
// past the largest float and becomes infinite.
TEST(PortableMath, GivesTheNearestFloatWhereLibrariesRoundEitherWay)
{
    // Besides the edges, arguments whose true value lies near a half step, where the C libraries err by one.
    const Known cases[] = {
        {"Sin(0)", Sin(0), 0},
        {"Sin(-0)", Sin(-0.0f), -0.0f},
        {"Sin(1e-30)", Sin(0x1.4484cp-100f), 0x1.4484cp-100f},
        {"Sin(0.3)", Sin(0x1.33334ep-2f), 0x1.2e9cf2p-2f},
        {"Sin(0.3)", Sin(0x1.3333a8p-2f), 0x1.2e9d48p-2f},
        {"Sin(pi/2)", Sin(0x1.921fb6p+0f), 1},
        {"Sin(pi)", Sin(0x1.921fb6p+1f), -0x1.777a5cp-24f},
        {"Sin(-2.5)", Sin(-2.5f), -0x1.326afp-1f},
        {"Sin(875467.6)", Sin(0x1.ab7974p+19f), 0x1.d60a1ep-13f},
        {"Sin(949433.7)", Sin(0x1.cf9736p+19f), 0x1.93bf0ap-2f},
        {"Sin(1e6)", Sin(1e6f), -0x1.6664b2p-2f},
        {"Sin(3e7)", Sin(3e7f), 0x1.eda27cp-1f},
        {"Sin(1e20)", Sin(1e20f), 0x1.502ad2p-1f},
        {"Sin(-1e30)", Sin(-1e30f), 0x1.95136p-1f},
        {"Sin(3.4e38)", Sin(3.4e38f), -0x1.f3e2c6p-3f},
        {"Cos(0)", Cos(0), 1},
        {"Cos(pi/2)", Cos(0x1.921fb6p+0f), -0x1.777a5cp-25f},
        {"Cos(60 degrees)", Cos(0x1.0c1524p+0f), 0x1.fffffep-2f},
        {"Cos(2)", Cos(0x1.000122p+1f), -0x1.aa2aa4p-2f},
        {"Cos(2)", Cos(0x1.000296p+1f), -0x1.aa3536p-2f},
        {"Cos(1e20)", Cos(1e20f), 0x1.822e46p-1f},
        {"Atan2(0, -1)", Atan2(0, -1), 0x1.921fb6p+1f},
        {"Atan2(-0, -1)", Atan2(-0.0f, -1), -0x1.921fb6p+1f},
        {"Atan2(-0, 1)", Atan2(-0.0f, 1), -0.0f},
        {"Atan2(0, -0)", Atan2(0, -0.0f), 0x1.921fb6p+1f},
        {"Atan2(-0, 0)", Atan2(-0.0f, 0), -0.0f},
        {"Atan2(-1, -0)", Atan2(-1, -0.0f), -0x1.921fb6p+0f},
        {"Atan2(-1, -1)", Atan2(-1, -1), -0x1.2d97c8p+1f},
        {"Atan2(1, -1e-10)", Atan2(1, -0x1.b7cdfep-34f), 0x1.921fb6p+0f},
        {"Atan2(1, -0.3)", Atan2(1, -0x1.333334p-2f), 0x1.dcbcap+0f},
        {"Atan2(1, 2.5)", Atan2(1, 2.5f), 0x1.85a376p-2f},
        {"Atan2(1e-40, 1)", Atan2(0x1.16c2p-133f, 1), 0x1.16c2p-133f},
        {"Atan2(1, 1e30)", Atan2(1, 0x1.93e594p+99f), 0x1.4484cp-100f},
        {"Atan2(5, -inf)", Atan2(5, -Infinity), 0x1.921fb6p+1f},
        {"Atan2(-inf, -inf)", Atan2(-Infinity, -Infinity), -0x1.2d97c8p+1f},
        {"Atan2(inf, 3)", Atan2(Infinity, 3), 0x1.921fb6p+0f},
        {"Exp2(10)", Exp2(10), 1024},
        {"Exp2(0.5)", Exp2(0.5f), 0x1.6a09e6p+0f},
        {"Exp2(-5)", Exp2(-0x1.3fc058p+2f), 0x1.00b0bap-5f},
        {"Exp2(-5)", Exp2(-0x1.3f714ep+2f), 0x1.018cd4p-5f},
        {"Exp2(127.9)", Exp2(0x1.ff999ap+6f), 0x1.ddb6a2p+127f},
        {"Exp2(128)", Exp2(128), Infinity},
        {"Exp2(-149.6)", Exp2(-0x1.2b3334p+7f), 0x1p-149f},
        {"Exp2(-150)", Exp2(-150), 0},
        {"Exp2(-inf)", Exp2(-Infinity), 0},
    };
    // Bits are compared because the sign of a zero matters here: Atan2(0, -1) is pi, but Atan2(-0,
    // -1) is -pi.
    for (const Known& known : cases)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(known.Result), std::bit_cast<std::uint32_t>(known.Expected))
            << known.Call << " gave " << std::hexfloat << known.Result << " for " << known.Expected;

    // NaN has many bit patterns and equals nothing, itself included, so these cases cannot go in
    // the table.
    for (const float nan : {Sin(Infinity), Cos(-Infinity), Sin(NotANumber), Atan2(NotANumber, 1), Exp2(NotANumber)})
        EXPECT_TRUE(std::isnan(nan));
    // 10^22 is the largest power of ten that a double holds exactly.
    for (int power = -8; power <= 22; ++power)
        EXPECT_EQ(PowerOfTen(power), std::pow(10.0, power)) << power;
}

TEST(PortableMath, AgreesWithTheCLibraryOverWholeRanges)
{
    Agreement sin{"Sin"}, cos{"Cos"}, far{"Sin and Cos past 2^20"}, atan2{"Atan2"}, exp2{"Exp2"};
    for (int i = 0; i < 100000; ++i) {
        const float angle = -40 + 80 * static_cast<float>(i) / 100000;
        // The cast selects the double overload; with a plain float argument std::sin computes in
        // float.
        sin.Add(Sin(angle), std::sin(angle), std::sin(static_cast<double>(angle)));
        cos.Add(Cos(angle), std::cos(angle), std::cos(static_cast<double>(angle)));
        // Runs through 107 exponents, 20 to 126, with fractions from 1 to 1.999 and alternating
        // sign. The largest value stays below 2^127, so none overflows to infinity.
        const float large = std::ldexp(1 + static_cast<float>(i % 1000) / 1000, 20 + i % 107) * (i % 2 ? -1 : 1);
        far.Add(Sin(large), std::sin(large), std::sin(static_cast<double>(large)));
        far.Add(Cos(large), std::cos(large), std::cos(static_cast<double>(large)));
        // The quotient and remainder of i by 400 make a grid of 250 by 400 points, 100000 in all.
        // Neither coordinate hits 0, so the axes are left to the table above.
        const float y = -5 + 10 * static_cast<float>(i / 400) / 249;
        const float x = -5 + 10 * static_cast<float>(i % 400) / 399;
        atan2.Add(Atan2(y, x), std::atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x)));
        // Goes from -150 to just under 128, from results that vanish to 0 up to almost the largest
        // float.
        const float power = -150 + 278 * static_cast<float>(i) / 100000;
        exp2.Add(Exp2(power), std::exp2(power), std::exp2(static_cast<double>(power)));
    }
    // The C library's float functions err by up to one step; in double, rounded to float, they hardly ever do.
    for (const Agreement* agreement : {&sin, &cos, &far, &atan2, &exp2}) {
        EXPECT_LE(agreement->WorstUlps, 1) << agreement->Name;
        // One in ten thousand may differ: 10 of 100000, or 20 for far, which gets two results per
        // round.
        EXPECT_LE(agreement->OffDouble, agreement->Count / 10000) << agreement->Name;
    }
}
