#pragma once

#include "engine/core/random.h"
#include "engine/core/slot_map.h"

namespace Velmor::Tools::ArrayTool {

/// `T()` past the end. Throws `std::out_of_range` for a negative index.
template <class T>
T GetArrayDefaultValue(const std::vector<T>& array, int index)
{
    if (index < 0)
        throw std::out_of_range("negative index");
    return index < std::ssize(array) ? array[index] : T();
}

/// Chooses the element of a draw from those that remain; none, or a null pointer, skips the draw.
template <class T>
using Picker = std::function<std::optional<T>(int drawIndex, const std::vector<T>& remaining)>;

/// Up to `count` elements, each position of the list at most once; evenly at random without a picker.
template <class T>
std::vector<T> GetRandomElementsNoRepeat(const std::vector<T>& list, int count,
                                         const std::type_identity_t<Picker<T>>& randomFunc = {})
{
    if (count < 0)
        throw Engine::ArgumentError("negative count");

    std::vector<T> remaining = list;
    std::vector<T> result;
    const int draws = std::min(count, static_cast<int>(list.size()));
    for (int draw = 0; draw < draws; ++draw) {
        const std::optional<T> pick = randomFunc
                                          ? randomFunc(draw, remaining)
                                          : remaining[Engine::Random::Range(0, static_cast<int>(remaining.size()))];
        if (!pick)
            continue;
        if constexpr (std::is_pointer_v<T>) {
            if (!*pick)
                continue;
        }
        if (const auto place = std::find(remaining.begin(), remaining.end(), *pick); place != remaining.end())
            remaining.erase(place);
        result.push_back(*pick);
    }
    return result;
}

} // namespace Velmor::Tools::ArrayTool

/// Shared empty containers, for lookups that answer by reference and have found nothing.
namespace Velmor::Tools::EmptyTools {

template <class T>
const std::vector<T>& EmptyList()
{
    static const std::vector<T> empty;
    return empty;
}

template <class T>
const SlotSet<T>& EmptyHashSet()
{
    static const SlotSet<T> empty;
    return empty;
}

} // namespace Velmor::Tools::EmptyTools
