/*
 * Compiles a pattern once with PCRE2 and keeps the code in a shared pointer, so copies of a
 * `Regex` search with the same code and the last one frees it.
 */
#include "engine/core/regex.h"

#include "engine/core/errors.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

namespace Engine {
namespace {

PCRE2_SPTR Bytes(std::string_view text)
{
    // An empty view may hold a null pointer, so a valid one stands in for it.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

Regex::Regex(std::string_view pattern)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Bytes(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (!code)
        throw ArgumentError("'" + std::string(pattern) + "' is no regular expression");
    _code.reset(code, pcre2_code_free);
}

bool Regex::IsMatch(std::string_view text) const
{
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    &pcre2_match_data_free);
    // With room for one pair, a match that also sets groups returns 0; no match and errors are
    // negative.
    return pcre2_match(static_cast<pcre2_code*>(_code.get()), Bytes(text), text.size(), 0, 0, match.get(), nullptr) >=
           0;
}

} // namespace Engine
