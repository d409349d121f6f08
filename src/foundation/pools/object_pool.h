#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Template;
}

namespace Velmor::Tools {

/// Carried by every copy that `ObjectPool` makes: it knows the copy's template and brings the copy back.
class PooledObject final : public Engine::Component {
public:
    /// The identity of its template.
    Lifetime templateInstanceID;

    /// Returns the object after seconds of game time, or at once for 0. A second call can only shorten the wait.
    void Destroy(float time = 0);
    /// Resets the copy for its next use.
    void Clear();

    /// Keeps the object at the target's position plus an offset, until it is returned.
    void Follow(SceneObject& target, Vec3 offset = Vec3(0));
    void RefreshFollowPosition();

    void OnLateFrame() override { RefreshFollowPosition(); }

private:
    Task<> CountDown();

    Handle<SceneObject> _follower;
    Vec3 _offset{0};
    bool _died = false;
    float _time = 0;
};

/// A general pool keyed by template, without a size limit or messages. The game's own objects use
/// `Manager::ObjectPoolManager`.
namespace ObjectPool {

/// An active copy under `parent`: the one that has been parked longest, or a new one.
PooledObject& Instantiate(const Engine::Template& source, SceneObject* parent);
PooledObject& CreatePooledObject(const Engine::Template& source, SceneObject* parent);
/// Parks the copy, unless it is null or parked already.
void Destroy(PooledObject* pooledObject);
/// Destroys every parked copy.
void ClearPool();
/// The object under which copies are parked, made when it is missing.
SceneObject& CheckContent();

} // namespace ObjectPool

} // namespace Velmor::Tools
