#pragma once

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "game/mode/fwd.h"

class FightChengQiangDefault;
class PlayerTroopsData;

/// What the procedures keep asking of the running game. All of these throw when there is none.
namespace RunTools {

GameModeDefault& Mode();
PlayerTroopsData& Troops();
/// Whether the wave cycle is in that state.
bool IsCycleIn(int state);
/// The game behind the main menu plays by itself: it opens no dialog and earns nothing.
bool IsBackdrop();
bool IsHanGuo();

/// The fighter of the right-most finished wall, or null.
FightChengQiangDefault* WallFighter();
/// The centre of a tile in the world.
Vec3 TilePosition(Vec2i tile);
std::vector<GBuildBlockAchieve*> BuildingsOf(std::string_view key);

/// A fighter from the pool, still without a role.
FightCharacterDefault& TakeFighter();
/// Lets a civilian walk from there to any one of the houses, or of the barracks. Without one nobody walks.
void SendCivilian(Vec3 from, bool isToHouse);

/// Ends the game and hides every panel but the loading screen. The task that awaits it must outlive the game.
Task<> EndGame();

} // namespace RunTools
