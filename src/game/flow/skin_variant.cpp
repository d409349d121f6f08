/*
 * Splits a bracketed equipment key into its skins and its base key, and asks the save whether
 * those skins are activated.
 */
#include "game/flow/skin_variant.h"

#include "engine/core/strings.h"
#include "services/app_save_manager.h"

std::optional<SkinVariant> SkinVariant::Parse(std::string_view key)
{
    const std::size_t close = key.find(']');
    if (!key.starts_with('[') || close == std::string_view::npos)
        return std::nullopt;
    // For "[a&b]c", close is 4: the skins are "a&b" and the base is "c".
    return SkinVariant{key.substr(1, close - 1), key.substr(close + 1)};
}

bool SkinVariant::IsActivated() const
{
    return std::ranges::all_of(Engine::Split(Skins, "&"), [](const std::string& skin) {
        return AppSaveManager::Instance().IsStrengthenSkinActivated(skin);
    });
}
