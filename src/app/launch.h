#pragma once

#include "services/service_settings.h"

/// Starts the game in the running engine: registers its classes and sets up the first scene, whose entry component
/// takes it from there. Throws when the content is not whole.
void LaunchGame(const ServiceSettings& settings = {});
