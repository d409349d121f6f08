/*
 * Lends out objects by template address and takes them back. `GetObject` picks a resting object or
 * makes one, activates it and sends `OnPoolGet`; `ReleaseObject` sends `OnPoolRelease` and puts
 * the object to rest under the manager. `ObjectPoolInfo` ties the two together: `Key` leads back
 * to the right pool and `IsInPool` stops a second release.
 */
#include "foundation/pools/object_pool_manager.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"

namespace Manager {
namespace {

// Dead entries met on the way are dropped for good: from a pool of A and a destroyed B, both leave
// and A is returned.
SceneObject* TakeResting(ObjectPoolManager::Pool& pool)
{
    while (!pool.empty()) {
        SceneObject* resting = pool.back().Get();
        pool.pop_back();
        if (resting && !resting->IsDestroying())
            return resting;
    }
    return nullptr;
}

// Leaves a new object in the same state as a resting one, so that `GetObject` can treat both
// alike.
SceneObject& CreateResting(const Engine::Template& source, std::string_view path)
{
    SceneObject& obj = source.Instantiate();
    obj.SetActive(false);
    auto& info = obj.GetOrAddComponent<ObjectPoolInfo>();
    info.Key = path;
    info.IsInPool = true;
    return obj;
}

} // namespace

void ObjectPoolBehaviour::OnMessage(std::string_view name)
{
    if (name == PoolMessages::OnPoolGet)
        BeginUse();
    else if (name == PoolMessages::OnPoolRelease)
        EndUse();
}

void ObjectPoolBehaviour::BeginUse()
{
    // Creation, the first frame and `OnPoolGet` all lead here; the flag lets only the first of
    // them start the use.
    if (!std::exchange(_isRun, true))
        OnCStart();
}

void ObjectPoolBehaviour::EndUse()
{
    // Lowered before the hook runs, so the second `OnPoolRelease`, or a later destruction, ends
    // nothing twice.
    if (std::exchange(_isRun, false))
        OnCDestroy();
}

ObjectPoolManager::Pool& ObjectPoolManager::GetPool(std::string_view path)
{
    return _pools[path];
}

SceneObject* ObjectPoolManager::GetObject(std::string_view path)
{
    const auto source = AssetManager::Instance().LoadAsset<Engine::Template>(path);
    if (!source) {
        Log::Error("[ObjectPoolManager] There is no template at '{}'", path);
        return nullptr;
    }

    // `GetPool` also creates the entry that `ReleaseObject` will look up by `Key`. A path without
    // a template has returned above and leaves no entry.
    SceneObject* obj = TakeResting(GetPool(path));
    if (!obj)
        obj = &CreateResting(*source, path);
    // Cleared before the message, so that a component may release the object while handling
    // `OnPoolGet`.
    obj->RequireComponent<ObjectPoolInfo>().IsInPool = false;
    // One counter serves all templates and rises with each loan, so a reused object gets a new
    // name: `Pool_X_1` may come back as `Pool_X_2`.
    obj->Name = fmt::format("Pool_{}_{}", source->Name(), ++_id);
    obj->SetActive(true);
    obj->SendMessage(PoolMessages::OnPoolGet);
    return obj;
}

SceneObject* ObjectPoolManager::GetObject(std::string_view path, SceneObject* parent)
{
    SceneObject* obj = GetObject(path);
    if (obj)
        obj->SetParent(parent);
    return obj;
}

void ObjectPoolManager::ReleaseObject(SceneObject* obj)
{
    // One that is going down with its map stays there: part of it may have run its destroy hooks already.
    if (!obj || obj->IsDestroying())
        return;

    auto* info = obj->GetComponent<ObjectPoolInfo>();
    if (!info) {
        Log::Warning("对象 {} 没有ObjectPoolInfo组件，直接销毁", obj->Name);
        obj->Destroy();
    } else if (info->IsInPool) {
        Log::Warning("尝试释放已在池中的对象: {}", obj->Name);
    } else if (Pool* pool = _pools.Find(info->Key)) {
        // Set before the messages go out: a component that answers `OnPoolRelease` with another
        // release then finds the object already in its pool, and the calls do not recurse.
        info->IsInPool = true;
        try {
            PutAway(*obj, *pool);
        } catch (const Engine::InvalidOperationError& error) {
            Log::Warning("释放对象时出错: {}, 对象: {}", error.what(), obj->Name);
        }
    } else {
        Log::Warning("找不到对应的对象池: {}, 直接销毁对象", info->Key);
        obj->Destroy();
    }
}

bool ObjectPoolManager::CanReleaseObject(const SceneObject* obj)
{
    const auto* info = obj ? obj->GetComponent<ObjectPoolInfo>() : nullptr;
    return info && !info->IsInPool;
}

void ObjectPoolManager::PutAway(SceneObject& obj, Pool& pool)
{
    // Components are told first, while the object is still active, in its place and with its life
    // handles intact. The loop also reaches pooled objects below it, which can then return to
    // their own pools instead of resting inside this one.
    obj.SendMessage(PoolMessages::OnPoolRelease);
    for (ObjectPoolInfo* marker : obj.GetComponentsInChildren<ObjectPoolInfo>())
        marker->Node().SendMessage(PoolMessages::OnPoolRelease);

    obj.SetParent(&Node());
    obj.SetPosition(Vec3(0));
    obj.SetActive(false);
    obj.EndLives();
    // With 19 resting, this object becomes the twentieth; with 20, it is destroyed.
    if (pool.size() < MaxResting)
        pool.emplace_back(obj);
    else
        obj.Destroy();
}

} // namespace Manager
