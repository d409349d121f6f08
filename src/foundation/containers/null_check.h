#pragma once

#include "engine/core/errors.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Velmor::Types {

/// Throws `ArgumentError` for an empty pointer or handle: a map never holds one, and no operation takes one.
template <class... Items>
void RefuseNull(const Items&... items)
{
    // A handle whose object has ended is still a key that compares as before; only one that never referred to
    // anything is null.
    const auto isNull = []<class Item>(const Item& item) {
        if constexpr (requires { *item, item == Item(); })
            return item == Item();
        else
            return false;
    };
    if ((isNull(items) || ...))
        throw Engine::ArgumentError("A key or a value must not be null.");
}

/// The text form of a key or a value: numbers and texts as they are; an object by its own `ToString()` where it has
/// one, a component by its object's name and its type, anything else by its type's full name; a pointer or handle by
/// what it points at ("null" for none).
template <class T>
std::string TextOf(const T& item)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>)
        return fmt::format("{}", item);
    else if constexpr (requires { item.ToString(); })
        return std::string(item.ToString());
    else if constexpr (requires { item.Node().Name; })
        return fmt::format("{} ({})", item.Node().Name, Engine::FullTypeName(typeid(item)));
    else if constexpr (requires { *item, !item; })
        return !item ? std::string("null") : TextOf(*item);
    else
        return Engine::FullTypeName(typeid(item));
}

} // namespace Velmor::Types
