#pragma once

#include "engine/scene/class_registry.h"

namespace GAS::General {

class TypeUtil {
public:
    /// Registers classes under the full dotted names by which a `JsonData` selects them.
    template <class... Classes>
    static void RegisterByFullName()
    {
        (Engine::ClassRegistry::Register<Classes>(Engine::FullTypeName(typeid(Classes))), ...);
    }
};

} // namespace GAS::General
