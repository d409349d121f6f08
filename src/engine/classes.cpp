/*
 * Gathers the registrations of the engine's modules in one call, which must come before loading
 * data that names their classes, because data finds a class by its registered name.
 */
#include "engine/classes.h"

#include "engine/animation/classes.h"
#include "engine/audio/classes.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/paths/path_finder.h"
#include "engine/physics/physics.h"
#include "engine/render/classes.h"
#include "engine/text/classes.h"
#include "engine/widgets/classes.h"

namespace Engine {

void RegisterEngineClasses()
{
    RegisterPhysicsClasses();
    RegisterPathsClasses();
    RegisterBehaviorClasses();
    RegisterAudioClasses();
    RegisterRenderClasses();
    RegisterAnimationClasses();
    RegisterTextClasses();
    RegisterWidgetsClasses();
}

} // namespace Engine
