/*
 * Registers the animator, the skeleton component and the skeleton asset with the class registry in
 * one call.
 */
#include "engine/animation/classes.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite.h"
#include "engine/scene/class_registry.h"

namespace Engine {

void RegisterAnimationClasses()
{
    ClassRegistry::Register<Animator, SkeletonAnimation, SkeletonData>();
}

} // namespace Engine
