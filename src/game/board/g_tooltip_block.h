#pragma once

#include "game/board/g_block_object_base.h"

#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Game::Block {

/// The marker that colours one tile while a building is being placed.
class GTooltipBlock final : public GBlockObjectBase {
public:
    enum class TypeBlock { None, Red, Green, Yellow, Forbid };

    /// Red, green and yellow.
    std::vector<std::shared_ptr<const Engine::Sprite>> Tooltips;
    Handle<Engine::SpriteRenderer> Image;
    DESCRIBE_FIELDS(Tooltips, Image)

    /// What it showed last.
    TypeBlock Type = TypeBlock::None;

    void ShowRed() { ShowColor(0, TypeBlock::Red); }
    void ShowGreen() { ShowColor(1, TypeBlock::Green); }
    void ShowYellow() { ShowColor(2, TypeBlock::Yellow); }
    /// A forbidden tile shows nothing.
    void ShowForbid();

    /// These switch the picture and leave `Type` as it is.
    void Show();
    void Hide();

private:
    void ShowColor(std::size_t sprite, TypeBlock type);
};

} // namespace Game::Block
