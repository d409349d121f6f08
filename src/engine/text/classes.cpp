/*
 * Puts `WorldText` into the class registry; calling `RegisterTextClasses` does nothing else.
 */
#include "engine/text/classes.h"

#include "engine/scene/class_registry.h"
#include "engine/text/world_text.h"

namespace Engine {

void RegisterTextClasses()
{
    ClassRegistry::Register<WorldText>();
}

} // namespace Engine
