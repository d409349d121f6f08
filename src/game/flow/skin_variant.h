#pragma once

#include <optional>
#include <string_view>

/// An equipment key of the form "[skin&skin]base": a variant that exists only for a player who owns all those skins.
struct SkinVariant {
    std::string_view Skins;
    std::string_view BaseKey;

    /// None for a plain key. The result points into `key`.
    static std::optional<SkinVariant> Parse(std::string_view key);

    bool IsActivated() const;
};
