/*
 * Loads go through `Load`, which answers from `loadAssetDic` or asks the engine's store and keeps
 * the result. `LoadSprite` puts a second cache on top, so a known sprite skips the atlas lookup.
 * The audio methods only turn a key into an address.
 */
#include "foundation/asset_manager.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

#include <fmt/core.h>

namespace Manager {
namespace {

std::string AudioPath(std::string_view key)
{
    return fmt::format("{}Audio/{}", Engine::AssetRoot, key);
}

} // namespace

void AssetManager::Initialized()
{
    loadAssetDic.Clear();
    loadSpriteDic.Clear();
}

std::shared_ptr<const Engine::Asset> AssetManager::Load(std::string_view path, bool (*isOfKind)(const Engine::Asset&))
{
    if (const auto* cached = loadAssetDic.Find(path)) {
        // A cached null skips the kind check, so a remembered failure comes back as null without
        // asking the store again.
        if (*cached && !isOfKind(**cached))
            throw Engine::InvalidCastError(fmt::format("'{}' was loaded as another kind of asset", path));
        return *cached;
    }
    auto asset = Engine::Assets().Load(path);
    if (asset && !isOfKind(*asset))
        asset = nullptr;
    return loadAssetDic[path] = std::move(asset);
}

std::shared_ptr<const Engine::Sprite> AssetManager::LoadSprite(std::string_view path, std::string_view name)
{
    // Path "ui" and name "ok" give "[ui]_[ok]", so equal names in different atlases stay apart.
    const std::string key = fmt::format("[{}]_[{}]", path, name);
    if (const auto* cached = loadSpriteDic.Find(key))
        return *cached;
    const auto atlas = LoadAsset<Engine::SpriteAtlas>(path);
    return loadSpriteDic.Add(key, atlas ? atlas->GetSprite(name) : nullptr);
}

std::shared_ptr<const Engine::AudioClip> AssetManager::GetAudio(std::string_view key)
{
    return LoadAsset<Engine::AudioClip>(AudioPath(key));
}

void AssetManager::ReleaseAsset(std::string_view path)
{
    // The store is told only when an entry was there, so a repeated release does nothing.
    if (loadAssetDic.Remove(path))
        Engine::Assets().Release(path);
}

void AssetManager::ReleaseAudio(std::string_view key)
{
    ReleaseAsset(AudioPath(key));
}

} // namespace Manager
