/*
 * Turns requests to move the camera into at most one new glide per update. A request only stores
 * the target and raises a flag; Update takes the flag down and starts the tween, so the last of
 * several requests wins.
 */
#include "game/board/g_camera_h_move_general.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Game::General::GameCamera {

void GCameraHMoveGeneral::Initialized(Engine::Camera& camera, Vec3 left, Vec3 right)
{
    Camera = camera;
    LeftPos = left;
    RightPos = right;
}

void GCameraHMoveGeneral::SetPosition(Vec3 position)
{
    position.x = Engine::Clamp(position.x, std::min(LeftPos.x, RightPos.x), std::max(LeftPos.x, RightPos.x));
    SetTarget(position);
}

void GCameraHMoveGeneral::DiffMove(float dx)
{
    if (!Camera) {
        Log::Warning("Camera is not initialized!");
        return;
    }
    SetPosition(Position + Vec3(dx, 0, 0));
}

void GCameraHMoveGeneral::Update()
{
    constexpr float glideSeconds = 0.5f;
    // Without a camera the flag is left up, so a target set early waits until there is one.
    if (!Camera || !std::exchange(_isSetPosition, false))
        return;
    _glide.Kill();
    _glide = Tweens::Move(Camera->Node(), Position, glideSeconds).SetEase(Ease::OutCubic).SetUnscaled().SetOwner(this);
}

void GCameraHMoveGeneral::SetTarget(Vec3 target)
{
    Position = target;
    _isSetPosition = true;
}

} // namespace Game::General::GameCamera
