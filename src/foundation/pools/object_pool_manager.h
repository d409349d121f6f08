#pragma once

#include "engine/core/slot_map.h"
#include "engine/scene/scene_object.h"
#include "foundation/singleton_scene.h"

namespace Manager {

/// The messages that the components of a pooled object receive in `OnMessage`.
namespace PoolMessages {
/// After the object has been taken and activated.
inline constexpr std::string_view OnPoolGet = "OnPoolGet";
/// Before it is put away. It arrives twice, and also when a pooled object above it is put away.
inline constexpr std::string_view OnPoolRelease = "OnPoolRelease";
} // namespace PoolMessages

/// Marks an object that a pool has made.
class ObjectPoolInfo final : public Engine::Component {
public:
    /// The address of its template.
    std::string Key;
    bool IsInPool = false;
};

/// Base of components that want exactly one start and one end for each use of their object, pooled or not.
class ObjectPoolBehaviour : public Engine::Component {
public:
    void OnCreated() override { BeginUse(); }
    void OnFirstFrame() override { BeginUse(); }
    void OnDestroyed() override { EndUse(); }
    void OnMessage(std::string_view name) override;

protected:
    bool IsInUse() const { return _isRun; }

    virtual void OnCStart() {}
    virtual void OnCDestroy() {}

private:
    void BeginUse();
    void EndUse();

    bool _isRun = false;
};

/// Reuses short-lived objects (fighters, projectiles, tips, effects), with one pool for each template address.
/// Putting an object away ends the life handles to it.
class ObjectPoolManager final : public Velmor::Tools::SingletonScene<ObjectPoolManager> {
public:
    /// An object returned while its pool holds this many is destroyed.
    static constexpr std::size_t MaxResting = 20;

    /// The resting objects of one template; the last to return is the first to leave.
    using Pool = std::vector<Handle<SceneObject>>;

    Pool& GetPool(std::string_view path);

    /// An active object. Logs an error and answers null when there is no template at the address.
    SceneObject* GetObject(std::string_view path);
    /// The same, moved under `parent` without changing its place in the world.
    SceneObject* GetObject(std::string_view path, SceneObject* parent);

    /// An object that belongs to no pool is destroyed. Null is ignored.
    void ReleaseObject(SceneObject* obj);
    void ReleaseObject(SceneObject& obj) { ReleaseObject(&obj); }
    static bool CanReleaseObject(const SceneObject* obj);

private:
    void PutAway(SceneObject& obj, Pool& pool);

    SlotMap<std::string, Pool> _pools;
    int _id = 0;
};

} // namespace Manager
