/*
 * Tells whether a key occurs in any of a building's neighbour groups, without checking that a
 * group is complete.
 */
#include "game/mode/mode_records.h"

#include "foundation/tools/list_tools.h"

namespace Game::Modes::Default {
namespace {

// No groups, or only empty ones, give false.
bool AnyHas(const std::vector<PlaceAllInfo::Group>& groups, std::string_view key)
{
    return std::ranges::any_of(groups, [&](const auto& group) { return Tools::Has(group, key); });
}

} // namespace

// False for every key when the building may stand anywhere.
bool PlaceAllInfo::IsExist(std::string_view key) const
{
    return AnyHas(All, key);
}

bool PlaceAllInfo::IsSquareExist(std::string_view key) const
{
    return AnyHas(Square, key);
}

bool PlaceAllInfo::IsCrossExist(std::string_view key) const
{
    return AnyHas(Square, key) || AnyHas(Cross, key);
}

} // namespace Game::Modes::Default
