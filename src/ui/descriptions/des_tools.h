#pragma once

#include "game/mode/fwd.h"
#include "game/triggers/trigger_base.h"
#include "gas/game/fight_attribute.h"
#include "gas/runtime/fwd.h"

/// The passes that fill the bracket tokens of a description (Des) with values of the running game; docs/content.md
/// lists the tokens. Something that is merely absent gives an empty text, while a token that names no trigger, cell,
/// attribute or row is a fault in the tables and throws. descriptions.h puts the passes in order for each kind of text.
namespace Tools::DesTools {

/// Null without a game.
GameModeDefault* Mode();

/// Turns "<br>" into new lines.
std::string ToDesEnd(std::string_view des);
/// "{Name}": the building's attribute "B" + Name.
std::string GetAttributeDes(const GBuildBlockAchieve& building, std::string_view des);
/// "[TGetDes:", "[TGet2DValues:", "[TGet3DValues:" and "[TMethod:".
std::string GetTriggerDes(const TriggerList& triggers, std::string_view des);
/// "[GETechDes", "[GEReplace:", "[TechReplace:", "[GEValue:" and "[FrontReplace,".
std::string GetAscDes(const GAS::Runtime::AbilitySystemComponent& asc, std::string_view des);
/// "[BZ_": limits of the mode's attributes.
std::string GetBZDes(std::string_view des);
/// "[MT_": facts about the building and its surroundings.
std::string GetBlockDes(GBuildBlockAchieve& building, std::string_view des);

/// An enemy's numbers with those of its role and its equipment added.
GAS::GFightAttribute GetAttributeInfo(const cfg::data::Enemy& enemy);

} // namespace Tools::DesTools
