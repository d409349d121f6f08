/*
 * Declares the one call that registers the UI framework's component classes.
 */
#pragma once

void RegisterUIFrameworkClasses();
