#pragma once

#include "support/game/player/project.h"

/// The plan of the army's quarters. The first stage has a makeshift camp around a carpenter. Each later one gets a
/// yard in its middle rows, where every barracks touches one weapon shop and one armour shop:
///
///     barracks   armour     barracks
///     melee      warehouse  ranged
///     barracks   armour     barracks
///
/// The Khanate has tents for barracks, and a stable for the lower armour shop.
namespace Player::Garrison {

/// How many soldiers the barracks that have a weapon shop beside them can send.
int Capacity();
/// How many soldiers would take what that kind of workshop makes.
int Demand(std::string_view workshop);
/// The resource that a kind of workshop makes; empty for any other building.
std::string_view Product(std::string_view workshop);
/// Whether other buildings should keep off the tile.
bool IsReserved(Vec2i tile);

/// The next step toward quarters for that many soldiers.
Wish Expand(int soldiers);
/// Armour for barracks that have none, or a better workshop in place of an outdated one.
Wish Improve();
/// A building of the makeshift camp, once the yards can do without it.
std::optional<Vec2i> Surplus();

} // namespace Player::Garrison
