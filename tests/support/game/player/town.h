#pragma once

#include "engine/core/math.h"
#include "game/mode/fwd.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// What a player can see of the running game. Buildings are named by their keys, and sites count as buildings.
namespace Player::Town {

GameModeDefault& Mode();
const cfg::data::Build& Row(std::string_view key);

std::string Country();
int Stage();
int WavesBeaten();
/// One of `DBattleStageProcedure::Procedure`.
int State();
float SecondsToNextWave();

int Stock(std::string_view resource);
int Food();
int Beds();
/// The places for workers in the buildings that are switched on.
int Jobs();

std::vector<GBuildBlockBuilder*> Workplaces();
int Count(std::string_view key);
bool IsBuilding();
/// Whether the build menu lists it.
bool IsOffered(std::string_view key);

/// Null on bare land and off the board.
GBuildBlockAchieve* At(Vec2i tile);
/// Empty where `At` is null.
std::string_view KeyAt(Vec2i tile);
bool IsFree(Vec2i tile);
std::array<Vec2i, 4> Sides(Vec2i tile);
/// The tiles that light up when the building is chosen.
std::vector<Vec2i> AllowedTiles(std::string_view key);

} // namespace Player::Town
