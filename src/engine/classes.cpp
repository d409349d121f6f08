#include "engine/classes.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"

namespace Engine {

void RegisterEngineClasses()
{
    RegisterPhysicsClasses();
    RegisterPathsClasses();
    RegisterBehaviorClasses();
}

} // namespace Engine
