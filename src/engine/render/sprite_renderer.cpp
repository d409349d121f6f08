/*
 * Draws a sprite as a rectangle around the object's origin.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void SpriteRenderer::Draw(DrawList& list)
{
    if (!Sprite)
        return;
    Affine transform = Node().WorldTransform();
    // Negating an axis mirrors the picture about its pivot, not its middle.
    if (FlipX)
        transform.X = -transform.X;
    if (FlipY)
        transform.Y = -transform.Y;

    const Vec2 size = ShownSize();
    // Size (4, 2) with pivot (0, 0.5) spans (0, -1) to (4, 1).
    const Vec2 corner = -Pivot.value_or(Sprite->Pivot()) * size;
    list.DrawSprite(*Sprite, {corner, corner + size}, transform, Color, DrawMode, 1 / SpriteUnitsPerWorldUnit);
}

} // namespace Engine
