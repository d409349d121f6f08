#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    SpriteRef Sprite;
    Engine::Color Color;
    bool FlipX = false;
    bool FlipY = false;
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    /// In world units, apart from the object's scale; the sprite's own size without one.
    std::optional<Vec2> Size;
    /// Takes the place of the sprite's pivot: [0, 0.5] lets a bar grow from its left edge.
    std::optional<Vec2> Pivot;
    DESCRIBE_DERIVED(Drawable, Sprite, Color, FlipX, FlipY, DrawMode, Size, Pivot)

    /// `Size`, else the sprite's own, else nothing.
    Vec2 ShownSize() const { return Size.value_or(Sprite ? Sprite->WorldSize() : Vec2(0)); }

    void Draw(DrawList& list) override;
};

} // namespace Engine
