#pragma once

#include "engine/core/errors.h"

namespace Velmor::Types {

/// Throws `ArgumentError` for an empty pointer or handle: that is how the maps answer "no such entry".
template <class Key, class Value>
void RefuseNull(const Key& key, const Value& value)
{
    const auto isNull = [](const auto& item) {
        if constexpr (requires { *item, !item; })
            return !item;
        else
            return false;
    };
    if (isNull(key) || isNull(value))
        throw Engine::ArgumentError("A key or a value must not be null.");
}

} // namespace Velmor::Types
