#pragma once

#include "engine/core/math.h"
#include "game/mode/fwd.h"

class CRoleDefault;
class PingMinCharacter;

/// Sends civilians (PingMin) and soldiers (ShiBing) between buildings. `isFinding` makes them search for a path.
namespace Tools::CharacterTools {

void MoveTarget(CRoleDefault& character, Vec3 target, bool isFinding = true);
/// To the building's entrance.
void MoveBuildEnter(CRoleDefault& character, const GBuildBlockBase& build, bool isFinding = true);
/// The same, and no ordinary order overrides it.
void MoveBuildEnterForced(CRoleDefault& character, const GBuildBlockBase& build, bool isFinding = true);
/// From the middle of `start`, if given, by the two entrances to the middle of `end`.
void MoveBuildEnterCenter(CRoleDefault& character, const GBuildBlockBase& end, const GBuildBlockBase* start = nullptr,
                          bool isFinding = true);
/// From the middle of `start`, if given, by its entrance to a point.
void MoveTargetPosition(CRoleDefault& character, Vec3 target, const GBuildBlockBase* start = nullptr,
                        bool isFinding = true);

/// Fades in, walks from one building into the other, fades out and goes back to the pool.
void PingMinMoveBuildEffect(PingMinCharacter& civilian, const GBuildBlockBase& end, const GBuildBlockBase* start);
/// Fades in, walks from one building into the other and stays.
void ShiBingMoveBuildEffect(FightCharacterDefault& soldier, const GBuildBlockBase& end, const GBuildBlockBase* start);

void SetBuildPosition(CRoleDefault& character, const GBuildBlockBase& build);

} // namespace Tools::CharacterTools
