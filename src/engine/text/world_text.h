#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace Engine {

/// Rich text standing in the world, such as a damage number. It breaks lines only where the text says so. Sizes, those
/// in its markup too, are in SVG units like the sprites around it: 128 to a tile.
class WorldText final : public Drawable {
public:
    std::string Text;
    float FontSize = 32;
    FontFace Font = FontFace::Bold;
    /// Which point of the text stands on the object.
    TextAlign Align = TextAlign::Center;
    /// Its alpha also fades coloured spans, inline sprites and the outline.
    Engine::Color Color;
    Engine::Color OutlineColor = Color::Black;
    float OutlineWidth = 0;
    DESCRIBE_DERIVED(Drawable, Text, FontSize, Font, Align, Color, OutlineColor, OutlineWidth)

    void Draw(DrawList& list) override;

private:
    TextBlock _block;
};

} // namespace Engine
