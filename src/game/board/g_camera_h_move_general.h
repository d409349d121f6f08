#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
}

namespace Game::General::GameCamera {

/// Glides the world camera sideways between two limits, also while the game is paused.
class GCameraHMoveGeneral : public Engine::Object {
public:
    Handle<Engine::Camera> Camera;
    /// Only their x bounds the movement.
    Vec3 LeftPos{0};
    Vec3 RightPos{0};
    /// Where the camera is heading.
    Vec3 Position{0};

    void Initialized(Engine::Camera& camera, Vec3 left, Vec3 right);

    void SetPosition(Vec3 position);
    void ToLeft() { SetTarget(LeftPos); }
    void ToRight() { SetTarget(RightPos); }
    /// Moves the target, wherever the camera is at the moment.
    void DiffMove(float dx);

    /// Starts the glide to a new target. Call it once a frame.
    void Update();

private:
    void SetTarget(Vec3 target);

    bool _isSetPosition = true;
    Tween _glide;
};

} // namespace Game::General::GameCamera
