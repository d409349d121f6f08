/*
 * Declares the single entry point for registering the chooser classes.
 */
#pragma once

void RegisterChoosersClasses();
