#include "engine/text/world_text.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void WorldText::Draw(DrawList& list)
{
    Affine transform = Node().WorldTransform() * Affine::From({}, 0, Vec2(1 / SpriteUnitsPerWorldUnit));
    // Whoever carries the text may face left; the text still reads from left to right.
    if (transform.X.x * transform.Y.y < transform.X.y * transform.Y.x)
        transform.X = -transform.X;

    _block.Set(Text, {.Size = FontSize, .Font = Font, .Align = Align, .Wrap = false});
    _block.Draw(list, {}, transform, {Color, OutlineColor, OutlineWidth});
}

} // namespace Engine
