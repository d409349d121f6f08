#include "engine/classes.h"

namespace Engine {

void RegisterEngineClasses() {}

} // namespace Engine
