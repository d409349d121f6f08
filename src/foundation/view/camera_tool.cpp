/*
 * Works out where a camera must stand for a point to touch the edge of its view, and turns a
 * widget's centre into world or screen coordinates. The corner case builds on the left-edge case
 * with a zero offset, so that the offset is added once. Both conversions go through the canvas
 * check first.
 */
#include "foundation/view/camera_tool.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace Velmor::Tools::CameraTool {
namespace {

/// Null, with an error logged, outside any canvas.
RectTransform* RectOnCanvas(SceneObject& element)
{
    if (element.GetComponentInParent<Engine::Canvas>())
        return &RectTransform::Of(element);
    Log::Error("UI元素没有找到父级Canvas！");
    return nullptr;
}

} // namespace

Vec3 GetViewLeftPos(const Engine::Camera& camera, Vec3 pos, Vec3 offset)
{
    Vec3 position = camera.Node().Position();
    // Half the view's width is its half-height times the aspect: with 5 and 2 it is 10, so a point
    // at x = 3 puts the camera at x = 13.
    position.x = pos.x + camera.OrthographicSize * camera.Aspect();
    return position + offset;
}

Vec3 GetViewBottomLeftPos(const Engine::Camera& camera, Vec3 pos, Vec3 offset)
{
    Vec3 position = GetViewLeftPos(camera, pos, Vec3(0));
    position.y = pos.y + camera.OrthographicSize;
    return position + offset;
}

Vec3 ConvertUIToWorldPoint(SceneObject& element)
{
    RectTransform* rect = RectOnCanvas(element);
    return rect ? Vec3(Engine::Canvas::ToScreen().Inverse().Point(rect->ScreenCenter()), element.Position().z)
                : Vec3(0);
}

Vec3 ConvertUIToScenePoint(SceneObject& element)
{
    RectTransform* rect = RectOnCanvas(element);
    return rect ? Vec3(rect->ScreenCenter(), 0) : Vec3(0);
}

} // namespace Velmor::Tools::CameraTool
