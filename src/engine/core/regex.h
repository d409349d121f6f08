#pragma once

#include <memory>
#include <string_view>

namespace Engine {

/// A regular expression over UTF-8 text that matches by character.
class Regex {
public:
    /// Throws `ArgumentError` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text. Invalid UTF-8, and a search that takes too long, do not match.
    bool IsMatch(std::string_view text) const;

private:
    std::shared_ptr<void> _code;
};

} // namespace Engine
