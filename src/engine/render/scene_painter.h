#pragma once

namespace Engine {

class DrawList;

/// Begins a frame of the list and fills it with the scene: each camera's view, then the overlays. It needs no window.
void PaintScene(DrawList& list, bool withGizmos = false);

} // namespace Engine
