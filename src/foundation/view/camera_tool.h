#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {
class Camera;
}

namespace Velmor::Tools::CameraTool {

/// Where the camera must stand, plus `offset`, for `pos` to lie on the left edge of its view.
Vec3 GetViewLeftPos(const Engine::Camera& camera, Vec3 pos, Vec3 offset);
/// Where it must stand, plus `offset`, for `pos` to lie in the bottom-left corner of its view.
Vec3 GetViewBottomLeftPos(const Engine::Camera& camera, Vec3 pos, Vec3 offset);

/// The centre of a widget in the world of its canvas. Outside any canvas these two log an error and answer zero.
Vec3 ConvertUIToWorldPoint(SceneObject& element);
/// The centre of a widget on the screen, in pixels.
Vec3 ConvertUIToScenePoint(SceneObject& element);

} // namespace Velmor::Tools::CameraTool
