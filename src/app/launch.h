#pragma once

#include "services/service_settings.h"

#include <string>

/// Starts the game in the running engine: registers its classes and sets up the first scene, whose entry component
/// takes it from there. Throws when the content is not whole. With a refusal, the entry component starts no service
/// and only tells the player why the game cannot start.
void LaunchGame(const ServiceSettings& settings = {}, std::string refusal = {});
