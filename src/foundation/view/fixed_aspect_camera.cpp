/*
 * Fits the camera's viewport to the screen, and does so again only when the screen size differs
 * from the one last fitted.
 */
#include "foundation/view/fixed_aspect_camera.h"

#include "engine/core/shared.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Velmor::Tools {

void FixedAspectCamera::UpdateViewport()
{
    _fittedScreen = Engine::Shared<Engine::Screen>().Size();
    const float target = targetAspect.x / targetAspect.y;
    const float screen = _fittedScreen.x / _fittedScreen.y;
    // A 16:9 screen against 18:9 gives 1.778 / 2 = 0.889, with a band of 0.056 below and above.
    const float height = screen < target ? screen / target : 1;
    const float bottom = (1 - height) * 0.5f;
    Node().RequireComponent<Engine::Camera>().Viewport = {{0, bottom}, {1, bottom + height}};
}

void FixedAspectCamera::OnFrame()
{
    if (Engine::Shared<Engine::Screen>().Size() != _fittedScreen)
        UpdateViewport();
}

} // namespace Velmor::Tools
