#pragma once

/// Also defines the fighters' layers.
void RegisterUnitsClasses();
