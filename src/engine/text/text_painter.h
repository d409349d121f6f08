#pragma once

#include "engine/text/text_layout.h"

namespace Engine {

class DrawList;

/// Draws laid-out text, with glyphs rasterised for the size at which they appear on the screen.
void PaintText(DrawList& list, const TextLayout& layout, const Affine& transform, const TextPaint& paint);

} // namespace Engine
