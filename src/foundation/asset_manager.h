#pragma once

#include "engine/assets/asset.h"
#include "engine/core/slot_map.h"
#include "foundation/singleton_scene.h"

namespace Engine {
class AudioClip;
class Sprite;
} // namespace Engine

namespace Manager {

/// Loads assets by address, synchronously, and remembers every answer, a failure too: callers may ask every frame.
class AssetManager final : public Velmor::Tools::SingletonScene<AssetManager> {
public:
    /// Starts with empty caches.
    void Initialized();

    /// Null when there is no `T` at the address. Throws `InvalidCastError` when it was loaded as something else before.
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view path)
    {
        const auto isOfKind = [](const Engine::Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        return std::static_pointer_cast<const T>(Load(path, isOfKind));
    }

    /// The sprite `name` of the atlas at `path`; null when either is missing.
    std::shared_ptr<const Engine::Sprite> LoadSprite(std::string_view path, std::string_view name);

    /// By its file name in the audio folder.
    std::shared_ptr<const Engine::AudioClip> GetAudio(std::string_view key);

    /// Drops the cache's hold. Whoever still uses the asset keeps it alive.
    void ReleaseAsset(std::string_view path);
    void ReleaseAudio(std::string_view key);

private:
    std::shared_ptr<const Engine::Asset> Load(std::string_view path, bool (*isOfKind)(const Engine::Asset&));

    SlotMap<std::string, std::shared_ptr<const Engine::Asset>> loadAssetDic;
    SlotMap<std::string, std::shared_ptr<const Engine::Sprite>> loadSpriteDic;
};

} // namespace Manager
