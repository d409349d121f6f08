#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <string>
#include <vector>

class GBuildBlockAchieve;
class GBuildBlockBase;

/// The questions that triggers ask of the running game's board. Neighbours are counted through link buildings.
namespace Game::Trigger {

using BuildingTest = std::function<bool(const GBuildBlockBase&)>;
enum class Around { Cross, Square };

BuildingTest KeyIn(std::vector<std::string> keys);
BuildingTest ClassIn(std::vector<int> classes);

/// In the order of the board's index; bare land is never among them.
std::vector<GBuildBlockAchieve*> PlacedBuildings(const BuildingTest& test);
/// May hold a building more than once.
std::vector<GBuildBlockAchieve*> Neighbours(GBuildBlockBase& building, Around around, const BuildingTest& test);
/// The active buildings within a square around the source, itself included; for range 0 those on its four sides.
std::vector<GBuildBlockAchieve*> BuildingsInRange(const GBuildBlockBase& source, int range);

} // namespace Game::Trigger
