/*
 * Replaces delimited tokens through a callback and strips raw line breaks. ReplaceAnyFormat makes
 * one pass for each delimiter pair over the output of the pass before, so a replacement may itself
 * bring in tokens of a later pair, but not of its own.
 */
#include "ui/descriptions/string_tool.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace Velmor::Tools::StringTool {
namespace {

std::string ReplaceTokens(std::string_view text, const Replacer& replace, std::string_view start, std::string_view end)
{
    std::string result;
    // The end of the input already dealt with; what lies between it and the next token is copied
    // unchanged.
    std::size_t copied = 0;
    std::size_t token = text.find(start);
    while (token != std::string_view::npos) {
        const std::size_t inner = token + start.size();
        const std::size_t stop = text.find_first_of(end, inner);
        // No character of the end delimiter is left, so no later token could close either, and the
        // rest is copied as it stands.
        if (stop == std::string_view::npos)
            break;
        // With the end "}}" a lone "}" also stops the search. That token is given up, and the scan
        // goes on one character after its start.
        if (!text.substr(stop).starts_with(end)) {
            token = text.find(start, token + 1);
            continue;
        }
        result += text.substr(copied, token - copied);
        result += replace(Engine::Trim(text.substr(inner, stop - inner)));
        copied = stop + end.size();
        token = text.find(start, copied);
    }
    result += text.substr(copied);
    return result;
}

} // namespace

std::string ReplaceAnyFormat(std::string_view input, const Replacer& replaceFunc,
                             const std::vector<std::string_view>& delimiters)
{
    if (delimiters.empty() || delimiters.size() % 2 != 0)
        throw Engine::ArgumentError("必须成对提供分隔符 (start1, end1, start2, end2)");

    std::string text(input);
    for (std::size_t i = 0; i < delimiters.size(); i += 2)
        text = ReplaceTokens(text, replaceFunc, delimiters[i], delimiters[i + 1]);
    return text;
}

std::string ToDesStart(std::string_view input)
{
    std::string text(input);
    // Nothing takes the place of a break, so "a\nb" becomes "ab".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\v' || c == '\f'; });
    return text;
}

} // namespace Velmor::Tools::StringTool
