/*
 * Watches an effect's animation and hands the object back to `ObjectPoolManager` when it ends.
 * `isAnimationFinished` keeps `OnFrame` to one release for each use.
 */
#include "foundation/pools/anim_effect_end_destroy.h"

#include "engine/animation/animator.h"
#include "foundation/pools/object_pool_manager.h"

using Manager::ObjectPoolManager;

void AnimEffectEndDestroy::OnCreated()
{
    _animator = Node().GetComponent<Engine::Animator>();
}

void AnimEffectEndDestroy::OnFrame()
{
    if (isAnimationFinished || !_animator || _animator->NormalizedTime() < 1)
        return;
    isAnimationFinished = true;
    ObjectPoolManager::Instance().ReleaseObject(Node());
}

void AnimEffectEndDestroy::OnMessage(std::string_view name)
{
    // The release branch serves an effect put away beneath another object. During the effect's own
    // release `IsInPool` is already set, so it does nothing.
    if (name == Manager::PoolMessages::OnPoolGet)
        isAnimationFinished = false;
    else if (name == Manager::PoolMessages::OnPoolRelease && ObjectPoolManager::CanReleaseObject(&Node()))
        ObjectPoolManager::Instance().ReleaseObject(Node());
}
