#include "engine/core/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

constexpr double Pi = 0x1.921fb54442d18p+1;
constexpr double HalfPi = 0x1.921fb54442d18p+0;
constexpr double QuarterPi = 0x1.921fb54442d18p-1;
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
// Pi/2 in three parts, the first two of 33 bits, so that their products with a whole number below 2^20 are exact.
constexpr double HalfPi1 = 0x1.921fb544p+0;
constexpr double HalfPi2 = 0x1.0b4611a6p-34;
constexpr double HalfPi3 = 0x1.3198a2e037073p-69;
constexpr double Ln2 = 0x1.62e42fefa39efp-1;
constexpr double TanEighthPi = 0x1.a827999fcef32p-2;
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

/// The nearest whole number, halves to the even one, for |value| below 2^51.
double Nearest(double value)
{
    constexpr double shift = 0x1.8p52;
    return value >= 0 ? (value + shift) - shift : -((-value + shift) - shift);
}

/// 2^power for a whole power within the normal doubles.
double TwoTo(int power)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(power + 1023) << 52U);
}

/// Series summed from the smallest term, each factor of the form x^2 / (n (n + 1)), to well past double's precision.
template <int First>
double Series(double x2)
{
    double sum = 1;
    for (int n = First + 20; n >= First; n -= 2)
        sum = 1 - x2 / (n * (n + 1.0)) * sum;
    return sum;
}

/// Sine and cosine for |x| <= pi/4.
double SinNear(double x)
{
    return x * Series<2>(x * x);
}
double CosNear(double x)
{
    return Series<1>(x * x);
}

// The bits of 2/pi after the point, behind one word of zeros.
constexpr std::uint64_t TwoOverPiBits[] = {0, 0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041,
                                           0xfe5163abdebbc561};

/// The remainder of a large x after whole quarter turns, from as many bits of 2/pi as its place needs.
double FarQuarterTurns(float x, int& quarter)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x) & 0x7fffffffU;
    const std::uint64_t mantissa = (bits & 0x7fffffU) | 0x800000U;
    // x = mantissa * 2^exponent; bits of 2/pi before place exponent - 1 only add whole turns.
    const int exponent = static_cast<int>(bits >> 23U) - 150;
    const int first = exponent - 1 + 63;
    const int word = first / 64;
    const int offset = first % 64;
    using Wide = unsigned __int128;
    const Wide high = Wide(TwoOverPiBits[word]) << 64U | TwoOverPiBits[word + 1];
    const Wide window = (offset == 0 ? high : high << offset | TwoOverPiBits[word + 2] >> (64 - offset)) >> 32U;
    // The product is x * 2/pi in units of 2^-94, less whole turns.
    const Wide product = window * mantissa;
    constexpr Wide fractionMask = (Wide(1) << 94U) - 1;
    quarter = static_cast<int>(product >> 94U) & 3;
    auto fraction = static_cast<__int128>(product & fractionMask);
    if (fraction >= __int128(1) << 93U) {
        fraction -= __int128(1) << 94U;
        ++quarter;
    }
    const double r = static_cast<double>(fraction) * 0x1p-94 * HalfPi;
    if (x >= 0)
        return r;
    quarter = -quarter;
    return -r;
}

/// The remainder of x after whole quarter turns, and their count modulo 4.
double QuarterTurns(float x, int& quarter)
{
    if (x > 0x1p20f || x < -0x1p20f) {
        const double r = FarQuarterTurns(x, quarter);
        quarter &= 3;
        return r;
    }
    const double turns = Nearest(x * TwoOverPi);
    quarter = static_cast<int>(turns) & 3;
    return ((x - turns * HalfPi1) - turns * HalfPi2) - turns * HalfPi3;
}

/// The arctangent for 0 <= t <= 1.
double AtanUnit(double t)
{
    double base = 0;
    if (t > TanEighthPi) {
        base = QuarterPi;
        t = (t - 1) / (t + 1);
    }
    // Halving the angle brings |t| below 0.2, where the series converges fast.
    t = t / (1 + std::sqrt(1 + t * t));
    const double t2 = t * t;
    double sum = 0;
    for (int n = 29; n >= 3; n -= 2)
        sum = 1.0 / n - t2 * sum;
    return base + 2 * (t - t * t2 * sum);
}

/// The sine of r and so many quarter turns more, for a remainder r of `QuarterTurns`.
float SinAfterQuarters(double r, int quarter)
{
    switch (quarter & 3) {
    case 0:
        return static_cast<float>(SinNear(r));
    case 1:
        return static_cast<float>(CosNear(r));
    case 2:
        return static_cast<float>(-SinNear(r));
    default:
        return static_cast<float>(-CosNear(r));
    }
}

} // namespace

float Sin(float radians)
{
    if (radians - radians != 0)
        return NotANumber;
    int quarter = 0;
    const double r = QuarterTurns(radians, quarter);
    return SinAfterQuarters(r, quarter);
}

float Cos(float radians)
{
    if (radians - radians != 0)
        return NotANumber;
    int quarter = 0;
    const double r = QuarterTurns(radians, quarter);
    // The cosine is the sine a quarter turn on.
    return SinAfterQuarters(r, quarter + 1);
}

float Atan2(float y, float x)
{
    if (y != y || x != x)
        return NotANumber;
    const bool isBelow = std::bit_cast<std::uint32_t>(y) >> 31U;
    const bool isBehind = std::bit_cast<std::uint32_t>(x) >> 31U;
    const double a = y < 0 ? -static_cast<double>(y) : y;
    const double b = x < 0 ? -static_cast<double>(x) : x;
    double angle = 0;
    if (a == 0)
        angle = 0;
    else if (b == 0)
        angle = HalfPi;
    else if (a == b) // Also both infinite.
        angle = QuarterPi;
    else if (a < b)
        angle = AtanUnit(a / b);
    else
        angle = HalfPi - AtanUnit(b / a);
    if (isBehind)
        angle = Pi - angle;
    return static_cast<float>(isBelow ? -angle : angle);
}

float Exp2(float power)
{
    if (power != power)
        return power;
    if (power >= 128)
        return std::numeric_limits<float>::infinity();
    if (power <= -150)
        return 0;
    const double whole = Nearest(power);
    const double z = (power - whole) * Ln2;
    double sum = 1;
    for (int n = 16; n >= 1; --n)
        sum = 1 + z / n * sum;
    return static_cast<float>(sum * TwoTo(static_cast<int>(whole)));
}

double PowerOfTen(int power)
{
    double result = 1;
    for (int i = power < 0 ? -power : power; i > 0; --i)
        result *= 10;
    return power < 0 ? 1 / result : result;
}

} // namespace Engine
