/*
 * Makes the render components and picture assets known to the engine; both asset types share one
 * loader template, which reads the bytes at an address and constructs the asset from them.
 */
#include "engine/render/classes.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/video_player.h"
#include "engine/scene/class_registry.h"

namespace Engine {
namespace {

template <class T>
std::shared_ptr<Asset> LoadPictures(const std::string& address)
{
    return std::make_shared<T>(Assets().ReadBytes(address));
}

} // namespace

void RegisterRenderClasses()
{
    ClassRegistry::Register<Camera, SortingGroup, SpriteRenderer, VideoPlayer>();
    AssetStore::RegisterLoader(".spriteatlasv2", LoadPictures<SpriteAtlas>);
    AssetStore::RegisterLoader(".mp4", LoadPictures<VideoClip>);
}

} // namespace Engine
