#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A length in markup: so many units plus so many times the font size.
struct TextLength {
    float Units = 0;
    float Ems = 0;

    float Resolve(float fontSize) const { return Units + Ems * fontSize; }
};

/// One character, or one inline sprite, with all that the tags around it say.
struct MarkedCharacter {
    char32_t Code = 0;
    std::size_t Offset = 0; ///< Of its first byte in the source.
    std::optional<Color> Tint;
    TextLength Size{0, 1};
    TextLength Rise;
    bool Underline = false;
    bool Bold = false;
    int Link = -1;   ///< Index into `MarkedText::Links`.
    int Sprite = -1; ///< Index into `MarkedText::Sprites`.
};

struct MarkedText {
    std::vector<MarkedCharacter> Characters;
    std::vector<std::string> Links;
    std::vector<std::string> Sprites;
};

/// Reads rich text: `<color=#RRGGBB[AA]>`, `<size=18>`, `<voffset=0.2em>`, `<u>`, `<b>`, `<link="id">` and `<noparse>`
/// with their closing tags, `<sprite name="K">` and `<br>`. Quotes are optional. Whatever is not one of these is shown
/// as it stands, and a byte that is not UTF-8 becomes U+FFFD.
MarkedText ParseMarkup(std::string_view text);

/// Reads text in which tags mean nothing.
MarkedText ParseLiteral(std::string_view text);

/// Makes outside text, such as a nickname, safe to put inside rich text.
std::string EscapeMarkup(std::string_view text);

} // namespace Engine
