/*
 * Hands out layer indices by name from one shared list that only grows, where a name's position is
 * its index; Define looks a name up before it appends.
 */
#include "engine/scene/layers.h"

#include "engine/core/errors.h"
#include "engine/core/shared.h"

#include <algorithm>

namespace Engine {

int Layers::Define(std::string_view name)
{
    if (const int index = IndexOf(name); index >= 0)
        return index;
    auto& names = Shared<Layers>()._names;
    if (names.size() == Count)
        throw InvalidOperationError("no layer is free for '" + std::string(name) + "'");
    // Once this has made room for all 32, adding a name moves no string, so views from NameOf stay
    // valid.
    names.reserve(Count);
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

int Layers::IndexOf(std::string_view name)
{
    const auto& names = Shared<Layers>()._names;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view Layers::NameOf(int index)
{
    const auto& names = Shared<Layers>()._names;
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

} // namespace Engine
