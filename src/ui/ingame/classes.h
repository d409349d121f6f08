/*
 * Declares the function that registers the in-game UI's component classes.
 */
#pragma once

void RegisterInGameClasses();
