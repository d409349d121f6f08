#pragma once

#include <string>
#include <string_view>

/// Texts in query strings, in the form that the game server reads.
namespace Tool::QuenloTools {

/// A space becomes "+", and what is reserved or no plain ASCII "%" with two lower-case digits.
std::string EscapeURL(std::string_view value);
std::string UnEscapeURL(std::string_view value);

/// An address up to its "?". The query holds secrets, so this is all that may be logged.
std::string_view WithoutQuery(std::string_view address);

} // namespace Tool::QuenloTools
