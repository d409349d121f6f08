#pragma once

#include <string_view>

/// The application's dotted version.
std::string_view AppVersion();
