/*
 * Declares the one call that registers the classes of the menus.
 */
#pragma once

void RegisterMenusClasses();
