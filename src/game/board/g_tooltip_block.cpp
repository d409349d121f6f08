/*
 * Switches the tile marker's picture on and off and sets its sprite and colour. A forbidden tile
 * keeps the renderer enabled but transparent, so the coloured states have to put white back.
 */
#include "game/board/g_tooltip_block.h"

#include "engine/render/sprite_renderer.h"

namespace Game::Block {

void GTooltipBlock::ShowColor(std::size_t sprite, TypeBlock type)
{
    Show();
    Image->Sprite = Tooltips.at(sprite);
    Image->Color = Color::White;
    Type = type;
}

void GTooltipBlock::ShowForbid()
{
    Show();
    Image->Color = Color::Clear;
    Type = TypeBlock::Forbid;
}

void GTooltipBlock::Show()
{
    Image->SetComponentEnabled(true);
}

void GTooltipBlock::Hide()
{
    Image->SetComponentEnabled(false);
}

} // namespace Game::Block
