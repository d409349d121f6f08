/*
 * Declares the function that registers the component classes of the popups.
 */
#pragma once

void RegisterPopupsClasses();
