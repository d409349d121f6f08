#pragma once

#include "game/mode/fwd.h"

#include <vector>

/// Which cards the two choosers offer. Both use up the run's repeatable random sequence, so loading a game does not
/// change what comes next.
namespace UI::CardDraws {

inline constexpr int HandSize = 3;

/// The `Type` of a magic card.
inline constexpr int CountCard = 1;
inline constexpr int StrengtheningCard = 2;

/// Up to three different technologies: first those that the tutorial demands, then by the weights of the three types.
std::vector<const cfg::data::Techs*> DrawTechs(GameModeDefault& mode);

/// Three magic cards, of either type at even odds. Only count cards repeat, so there are fewer when none is on offer.
std::vector<const cfg::data::MSkillCard*> DrawMagicCards(GameModeDefault& mode);

} // namespace UI::CardDraws
