#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>

/// The application's shared generator. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::uint64_t seed);
std::uint64_t Next();

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 up to but not including 1.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
/// A version-4 UUID in lower case.
std::string Uuid();

} // namespace Engine::Random
