/*
 * Declares the one call that registers the dialog panel classes.
 */
#pragma once

void RegisterDialogsClasses();
