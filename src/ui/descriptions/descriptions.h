#pragma once

#include "game/mode/fwd.h"

#include <string>
#include <string_view>

/// The finished texts that the screens show for the rows of the tables.
namespace UI::Descriptions {

/// What a placed building does, and the remarks beside that.
std::string LeftText(GBuildBlockAchieve& building);
std::string RightText(GBuildBlockAchieve& building);

/// A kind of building as it would be if it were built now, fully staffed.
std::string Of(const cfg::data::Build& build);
std::string Of(const cfg::data::Techs& tech);
std::string Of(const cfg::data::MSkillCard& card);

/// What must come before a technology, and the technologies that it comes before. Empty when there are none.
std::string Prerequisites(const cfg::data::Techs& tech);
std::string Successors(const cfg::data::Techs& tech);

/// The text in the red of requirements.
std::string Stressed(std::string_view text);

} // namespace UI::Descriptions
