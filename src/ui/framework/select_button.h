#pragma once

#include "engine/widgets/image.h"

namespace UI::Panels::General {

/// Gives a background one of two looks: plain, then selected.
class SelectButton final : public Engine::Component {
public:
    Handle<Image> bgImage;
    std::array<Engine::SpriteRef, 2> bgSprites;
    DESCRIBE_FIELDS(bgImage, bgSprites)

    void SetSelect(bool isSelect) { bgImage->SetSprite(bgSprites[isSelect ? 1 : 0]); }
};

} // namespace UI::Panels::General
