#pragma once

#include "engine/widgets/image.h"
#include "ui/ingame/hud_tools.h"

namespace UI::Panels {

/// The ghost of a building, which follows the pointer while a card is dragged.
class UIPlaceBlock final : public Engine::Widget {
public:
    Handle<Image> image;
    DESCRIBE_FIELDS(image)

    void Refresh(std::string_view key) { image->SetSprite(Hud::LoadSprite("Block", key)); }
};

} // namespace UI::Panels
