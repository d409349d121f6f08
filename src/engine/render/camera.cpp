/*
 * Tracks the enabled cameras in one shared list and derives their geometry afresh on each call.
 * Aspect, WorldBounds and WorldToScreen all rest on PixelViewport, so a new screen size takes
 * effect at once.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> List;
};

} // namespace

Camera* Camera::Main()
{
    const std::vector<Camera*>& cameras = Shared<EnabledCameras>().List;
    // At equal depth the camera enabled first wins, in agreement with the stable sort in All.
    return cameras.empty() ? nullptr : std::ranges::min(cameras, {}, &Camera::Depth);
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras = Shared<EnabledCameras>().List;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Rect Camera::PixelViewport() const
{
    const Vec2 screen = Shared<Screen>().Size();
    return {Viewport.Min * screen, Viewport.Max * screen};
}

float Camera::Aspect() const
{
    const Vec2 size = PixelViewport().Size();
    return size.y > 0 ? size.x / size.y : 1;
}

Rect Camera::WorldBounds() const
{
    return Rect::FromCenter(Node().Position(), 2 * OrthographicSize * Vec2(Aspect(), 1));
}

Affine Camera::WorldToScreen() const
{
    const Rect viewport = PixelViewport();
    const float scale = viewport.Size().y / (2 * OrthographicSize);
    // A viewport 1000 pixels high with a size of 5 gives 100 pixels to a unit; the offset puts the
    // camera's position at the viewport's centre.
    return {{scale, 0}, {0, scale}, viewport.Center() - scale * Vec2(Node().Position())};
}

void Camera::OnEnabled()
{
    Shared<EnabledCameras>().List.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(Shared<EnabledCameras>().List, this);
}

} // namespace Engine
