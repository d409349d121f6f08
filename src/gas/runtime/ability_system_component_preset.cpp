/*
 * Loads a preset's fields, then creates each listed attribute set once, only to learn whether its
 * name is registered.
 */
#include "gas/runtime/ability_system_component_preset.h"

#include "engine/core/log.h"
#include "engine/scene/class_registry.h"
#include "gas/runtime/abilities/abstract_ability.h"
#include "gas/runtime/attributes/attribute_set.h"

namespace GAS::Runtime {

void AbilitySystemComponentPreset::ReadData(const Engine::DataNode& node, const Engine::ReadContext& context)
{
    Engine::ReadFields(node, *this, context);
    for (const Engine::DataNode& name : node["AttributeSets"].AsList()) {
        // The created set is discarded. An unknown name is logged but stays in `AttributeSets`.
        if (!Engine::ClassRegistry::Create<AttributeSet>("AS_" + name.AsText()))
            Log::Error("[QX] {}: '{}' is no known attribute set", name.Origin(), name.AsText());
    }
}

} // namespace GAS::Runtime
