#pragma once

#include "engine/widgets/image.h"
#include "ui/common/sprites.h"

namespace UI::Panels {

/// The ghost of a building, which follows the pointer while a card is dragged.
class UIPlaceBlock final : public Engine::Widget {
public:
    Handle<Image> image;
    DESCRIBE_FIELDS(image)

    void Refresh(std::string_view key) { image->SetSprite(Sprites::Load("Block", key)); }
};

} // namespace UI::Panels
