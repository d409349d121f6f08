#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/graphic.h"

namespace Engine {

/// Shows rich text. Presses pass through it unless its object has a pointer handler.
class Label final : public Graphic {
public:
    /// The width of the outline; 0 for none.
    float Outline = 0;
    Engine::Color OutlineColor = DefaultInk;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Graphic::VisitFields(self, visit);
        visit("Text", self._text);
        visit("Size", self._style.Size);
        visit("MinSize", self._style.MinSize);
        visit("Font", self._style.Font);
        visit("Align", self._style.Align);
        visit("LineSpacing", self._style.LineSpacing);
        visit("Wrap", self._style.Wrap);
        visit("Rich", self._style.Rich);
        visit("Outline", self.Outline);
        visit("OutlineColor", self.OutlineColor);
    }

    Label();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    float FontSize() const { return _style.Size; }
    void SetFontSize(float size);

    /// Off for outside text, whose tags are then shown as they stand.
    void SetRich(bool isRich);

    /// The bounds are in the label's own space.
    std::vector<TextLink> Links();
    std::optional<TextLink> LinkAt(Vec2 screenPoint);

    TextBlock& Block();

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Draw(DrawList& list, const Rect& area, Engine::Color color) override;

private:
    static constexpr Engine::Color DefaultInk = Engine::Color::FromRgb(0x3d2a24);

    std::string _text;
    TextStyle _style;
    TextBlock _block;
};

} // namespace Engine

using Engine::Label;
