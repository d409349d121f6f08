/*
 * Escapes and unescapes the texts of a query byte by byte, and cuts the query off an address. A
 * space and "+" stand for each other, and a "+" in the text itself is escaped, so a text survives
 * the way there and back.
 */
#include "services/net/quenlo_tools.h"

#include <fmt/core.h>

#include <charconv>

namespace Tool::QuenloTools {

std::string EscapeURL(std::string_view value)
{
    constexpr std::string_view reserved = R"(@&;:<>=?'/\!#%+$,{}|^[]"`)";
    std::string escaped;
    for (const char letter : value) {
        // Unsigned, so that the bytes of UTF-8 text compare above 0x7e and print as two digits:
        // "é" becomes "%c3%a9".
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == ' ')
            escaped += '+';
        else if (byte < 0x20 || byte > 0x7e || reserved.find(letter) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += letter;
    }
    return escaped;
}

std::string UnEscapeURL(std::string_view value)
{
    std::string text;
    while (!value.empty()) {
        unsigned char byte = 0;
        const char* const digits = value.data() + 1;
        // Both digits must be read: "%41" gives "A", while in "%4g" or a closing "%4" the "%" is
        // kept as it stands.
        const bool isEscape = value.front() == '%' && value.size() >= 3 &&
                              std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        if (isEscape)
            text += static_cast<char>(byte);
        else
            text += value.front() == '+' ? ' ' : value.front();
        value.remove_prefix(isEscape ? 3 : 1);
    }
    return text;
}

std::string_view WithoutQuery(std::string_view address)
{
    // Without a "?" the whole address is returned. The view points into the caller's text, which
    // must outlive it.
    return address.substr(0, address.find('?'));
}

} // namespace Tool::QuenloTools
