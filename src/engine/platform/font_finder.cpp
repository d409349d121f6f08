/*
 * Asks Fontconfig for the nearest scalable font and accepts it only if it holds a sample Chinese
 * character. The request is built as a pattern string, completed with the configured rules and
 * defaults, and then matched; a failure on the way gives an empty result.
 */
#include "engine/platform/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace Engine {

std::optional<FontFile> FindChineseFont(const std::string& family, bool bold)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    // Reading the configuration is most of the cost, so it is done once.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    // For "Noto Sans CJK SC" without bold this gives "Noto Sans CJK
    // SC:lang=zh-cn:scalable=true:regular".
    const std::string name = family + ":lang=zh-cn:scalable=true:" + (bold ? "bold" : "regular");
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!config || !wanted)
        return std::nullopt;
    // Both substitutions must come before the match, which relies on a completed pattern.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcCharSet* characters = nullptr;
    FcChar8* path = nullptr;
    // Fontconfig always offers something, whether or not it has the characters.
    if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        !FcCharSetHasChar(characters, U'汉') || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;

    // The path belongs to `match`, so it is copied into the result before the pattern is
    // destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    // Without an index in the pattern, `Index` keeps its 0.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.Index);
    return file;
}

} // namespace Engine
