#pragma once

#include "engine/core/math.h"
#include "game/mode/fwd.h"

#include <functional>
#include <string_view>

/// All that the scripted player can do. Each move works a control of the real screens, so the game's own rules and
/// prices apply. It skips only the pointer: a button need not be scrolled into view to be pressed.
namespace Player::Moves {

/// Rates a card by its key; the highest is taken.
using Preference = std::function<int(std::string_view key)>;

void Place(std::string_view key, Vec2i tile);
void Demolish(GBuildBlockBuilder& build);
/// Pauses or resumes its work.
void SwitchWork(GBuildBlockBuilder& build);
/// Changes whether newcomers go to the houses or to the barracks first.
void SwapRecruiting();
/// Presses the button over a ruin, a broken statue or a broken gate, and confirms.
void UseBoardButton(GBuildBlockBase& build);

/// These take a card if their draw is on screen, and never ask for the free refreshes.
void TakeTechnology(const Preference& preference);
void TakeMagicCard(const Preference& preference);

/// Whether the spell of that ability key is unlocked, has a cast left and has cooled down.
bool CanCast(std::string_view spell);
void Cast(std::string_view spell, Vec2 point);
/// Does nothing without the research.
void HireMercenary();

/// Turns down the dialog on screen, if there is one: the free supplies and the emergency riders.
void DeclineOffer();

} // namespace Player::Moves
