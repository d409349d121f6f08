/*
 * Writes an integer in Chinese numerals. ConvertToChinese cuts it into groups of four digits,
 * GroupText spells each non-zero group, and the group's unit follows.
 */
#include "ui/descriptions/chinese_number_converter.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Tools::ChineseNumberConverter {
namespace {

constexpr std::array Digits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array GroupUnits{"", "万", "亿", "兆"};
constexpr int GroupSize = 10000;

struct Place {
    int Value;
    const char* Unit;
};
constexpr std::array Places{Place{1000, "千"}, Place{100, "百"}, Place{10, "十"}, Place{1, ""}};

/// From 1 to 9999.
std::string GroupText(int group)
{
    const bool isTeen = group >= 10 && group <= 19;
    std::string text;
    bool isGap = false;
    for (const Place& place : Places) {
        const int digit = group / place.Value % 10;
        if (digit == 0) {
            // Zeros before the first digit leave no gap, and a run of them inside leaves one: 1001
            // becomes 一千零一. A gap at the end is never written.
            isGap = !text.empty();
            continue;
        }
        if (isGap)
            text += Digits[0];
        isGap = false;
        // From 10 to 19 the leading 一 is dropped, so 15 is 十五 but 115 is 一百一十五.
        if (!isTeen || place.Value != 10)
            text += Digits[digit];
        text += place.Unit;
    }
    return text;
}

} // namespace

std::string ConvertToChinese(int number)
{
    if (number == 0)
        return Digits[0];

    std::vector<int> groups;
    // Widened before abs, since the smallest int has no positive counterpart in int. The lowest
    // group comes first.
    for (std::int64_t rest = std::abs(std::int64_t{number}); rest > 0; rest /= GroupSize)
        groups.push_back(static_cast<int>(rest % GroupSize));

    std::string text;
    for (std::size_t i = groups.size(); i-- > 0;) {
        if (groups[i] == 0)
            continue;
        // Text already written means that i + 1 exists. 100002000 has an empty middle group and
        // gives 一亿零二千.
        if (!text.empty() && (groups[i + 1] == 0 || groups[i] < 1000))
            text += Digits[0];
        text += GroupText(groups[i]) + GroupUnits[i];
    }
    return number < 0 ? "负" + text : text;
}

} // namespace Tools::ChineseNumberConverter
