#pragma once

namespace Engine {

void RegisterAudioClasses();

} // namespace Engine
