#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace Engine {

enum class ImageMode {
    Auto, ///< Sliced if the sprite has borders, otherwise as large as fits without distortion.
    Stretch,
    Cover, ///< Undistorted and large enough to fill the rectangle, which crops it.
    Tiled,
};
DESCRIBE_ENUM(ImageMode, Auto, Stretch, Cover, Tiled)

/// The way in which a partly filled image grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// Shows a sprite, whole or in part. Without one it shows nothing but still takes presses.
class Image final : public Graphic {
public:
    ImageMode Mode = ImageMode::Auto;
    FillDirection Fill = FillDirection::Right;
    /// From 0 to 1.
    float FillAmount = 1;
    /// Canvas units to one unit of the sprite: sizes its borders, its tiles and the image by default.
    float UnitSize = 0.8f;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Graphic::VisitFields(self, visit);
        visit("Sprite", self._sprite);
        visit("Mode", self.Mode);
        visit("Fill", self.Fill);
        visit("FillAmount", self.FillAmount);
        visit("UnitSize", self.UnitSize);
    }

    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite);

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Draw(DrawList& list, const Rect& area, Engine::Color color) override;

private:
    Rect PictureArea(const Rect& area) const;
    Rect FilledPart(const Rect& area) const;

    SpriteRef _sprite;
};

} // namespace Engine

using Engine::Image;
