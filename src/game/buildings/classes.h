/*
 * Declares the one call that registers the building classes.
 */
#pragma once

void RegisterBuildingClasses();
