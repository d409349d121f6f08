/*
 * Returns TARNHOLM_VERSION as a view, without building a string.
 */
#include "services/version.h"

std::string_view AppVersion()
{
    return TARNHOLM_VERSION;
}
