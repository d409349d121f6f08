/*
 * Sizes an image from its sprite and draws it in one of three ways: as a sector for the circular
 * fills, sliced for a bordered sprite in Auto mode, or as the visible part of a picture otherwise.
 * PictureArea decides where the whole sprite would lie, and FilledPart cuts a rectangle down to
 * the filled share.
 */
#include "engine/widgets/image.h"

#include "engine/render/draw_list.h"

namespace Engine {

void Image::SetSprite(SpriteRef sprite)
{
    // The natural size comes from the sprite, so a new one needs a new layout.
    if (std::exchange(_sprite, sprite) != sprite)
        Box().MarkDirty();
}

float Image::NaturalWidth()
{
    return _sprite ? _sprite->Size().x * UnitSize : 0;
}

float Image::NaturalHeight(float)
{
    return _sprite ? _sprite->Size().y * UnitSize : 0;
}

void Image::Draw(DrawList& list, const Rect& area, Engine::Color color)
{
    if (!_sprite || !(FillAmount > 0))
        return;
    const Affine& transform = Node().WorldTransform();
    const Rect picture = PictureArea(area);

    if (Fill == FillDirection::Clockwise || Fill == FillDirection::CounterClockwise) {
        const float turns = Clamp01(FillAmount) * (Fill == FillDirection::Clockwise ? 1.0f : -1.0f);
        list.DrawSpriteSector(*_sprite, picture, turns, transform, color);
    } else if (Mode == ImageMode::Auto && _sprite->HasBorder()) {
        // A bar gets shorter rather than cut off, so that it keeps its rounded end.
        list.DrawSprite(*_sprite, FilledPart(area), transform, color, SpriteDrawMode::Sliced, UnitSize);
    } else {
        // A covering picture may reach beyond the area, so the share is measured on the area, not
        // on the picture.
        const Rect shown = FilledPart(Mode == ImageMode::Cover ? area : picture);
        const auto mode = Mode == ImageMode::Tiled ? SpriteDrawMode::Tiled : SpriteDrawMode::Simple;
        list.DrawSpritePart(*_sprite, picture, shown, transform, color, mode, UnitSize);
    }
}

Rect Image::PictureArea(const Rect& area) const
{
    // For a 100 by 50 sprite in a 200 by 200 area the ratios are 2 and 4. Cover takes the larger
    // and gets 400 by 200; Auto without borders takes the smaller and gets 200 by 100.
    const Vec2 ratio = area.Size() / _sprite->Size();
    if (Mode == ImageMode::Cover)
        return Rect::FromCenter(area.Center(), _sprite->Size() * std::max(ratio.x, ratio.y));
    if (Mode == ImageMode::Auto && !_sprite->HasBorder())
        return Rect::FromCenter(area.Center(), _sprite->Size() * std::min(ratio.x, ratio.y));
    return area;
}

Rect Image::FilledPart(const Rect& area) const
{
    const Axis axis = Fill == FillDirection::Up || Fill == FillDirection::Down ? Vertical : Horizontal;
    Vec2 size = area.Size();
    size[axis] *= Clamp01(FillAmount);
    // The part clings to the side opposite to its growth: at 0.25, a Left fill of an area 200 wide
    // is the rightmost 50.
    return AlignWithin(area, size, Vec2(Fill == FillDirection::Left || Fill == FillDirection::Down ? 1 : 0));
}

} // namespace Engine
