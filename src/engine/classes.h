#pragma once

namespace Engine {

/// Makes the engine's own components and kinds of asset known to data.
void RegisterEngineClasses();

} // namespace Engine
