#pragma once

#include "engine/render/camera.h"
#include "services/app.h"

/// Between a point of the screen and the point of the game field that is shown there.
namespace UI::Field {

inline Vec2 ScreenToWorld(Vec2 point)
{
    return App::WorldCamera->ScreenToWorldPoint(point);
}

inline Vec2 WorldToScreen(Vec2 point)
{
    return App::WorldCamera->WorldToScreenPoint(point);
}

} // namespace UI::Field
