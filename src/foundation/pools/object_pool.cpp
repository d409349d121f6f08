/*
 * Parks used copies of templates and hands them out again, first in, first out.
 * `PooledObject::Destroy` starts a countdown that ends in `ObjectPool::Destroy`, which queues the
 * copy under the identity of its template; `Instantiate` draws from the same queue. The queues and
 * the parent of parked copies live in one shared `Parking`.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/slot_map.h"
#include "engine/scene/template.h"

#include <deque>

namespace Velmor::Tools {
namespace {

struct Parking {
    // Holds handles, so a parked copy that was destroyed elsewhere reads as null when its turn
    // comes.
    SlotMap<Lifetime, std::deque<Handle<PooledObject>>> Pool;
    Handle<SceneObject> Content;
};

} // namespace

void PooledObject::Destroy(float time)
{
    // A countdown is already running, so only its remaining time changes: with 3 seconds left, a
    // call with 1 leaves 1 and a call with 5 leaves 3.
    if (std::exchange(_died, true)) {
        _time = std::min(_time, time);
        return;
    }
    _time = time;
    Spawn(this, CountDown());
}

Task<> PooledObject::CountDown()
{
    while (_time > 0) {
        _time -= Engine::Time::Delta();
        co_await NextFrame();
    }
    // Must come before parking: `_died` has to be false again, or `Destroy` in the next use would
    // start no countdown.
    Clear();
    ObjectPool::Destroy(this);
}

void PooledObject::Clear()
{
    _follower = nullptr;
    _died = false;
    _offset = Vec3(0);
}

void PooledObject::Follow(SceneObject& target, Vec3 offset)
{
    _follower = target;
    _offset = offset;
}

void PooledObject::RefreshFollowPosition()
{
    if (!_follower)
        return;
    // The offset is added in the parent's local space, after the target's position has been taken
    // over.
    Node().SetPosition(_follower->Position());
    Node().SetLocalPosition(Node().LocalPosition() + _offset);
}

PooledObject& ObjectPool::Instantiate(const Engine::Template& source, SceneObject* parent)
{
    auto& queue = Engine::Shared<Parking>().Pool[source];
    if (queue.empty())
        return CreatePooledObject(source, parent);

    const Handle<PooledObject> oldest = queue.front();
    queue.pop_front();
    // The dead entry has already left the queue, so each call drops at most one and makes a new
    // copy in its place.
    if (!oldest || oldest->IsDestroying()) {
        Log::Error("获取预制体意外为空，请注意 prefab: {} 是否被意外销毁", source.Name());
        return CreatePooledObject(source, parent);
    }
    // The position is zeroed after the move, so that it is relative to the new parent; activation
    // comes last.
    oldest->Node().SetParent(parent);
    oldest->Node().SetLocalPosition(Vec3(0));
    oldest->Node().SetActive(true);
    return *oldest;
}

PooledObject& ObjectPool::CreatePooledObject(const Engine::Template& source, SceneObject* parent)
{
    auto& pooledObject = source.Instantiate(parent).AddComponent<PooledObject>();
    pooledObject.templateInstanceID = source;
    return pooledObject;
}

void ObjectPool::Destroy(PooledObject* pooledObject)
{
    if (!pooledObject)
        return;
    auto& queue = Engine::Shared<Parking>().Pool[pooledObject->templateInstanceID];
    // A copy queued twice would be handed to two users at once.
    if (std::find(queue.begin(), queue.end(), pooledObject) != queue.end())
        return;
    pooledObject->Node().SetActive(false);
    pooledObject->Node().SetParent(&CheckContent());
    queue.emplace_back(pooledObject);
}

void ObjectPool::ClearPool()
{
    for (auto& [source, queue] : Engine::Shared<Parking>().Pool) {
        // Empties the queue before destroying anything, so the loop walks a list that the pool no
        // longer refers to.
        for (const Handle<PooledObject>& parked : std::exchange(queue, {})) {
            if (parked)
                parked->Node().Destroy();
        }
    }
}

SceneObject& ObjectPool::CheckContent()
{
    Handle<SceneObject>& content = Engine::Shared<Parking>().Content;
    if (!content)
        content = SceneObject::Create("ObjectPool");
    return *content;
}

} // namespace Velmor::Tools
