#pragma once

namespace Engine {

void RegisterWidgetsClasses();

} // namespace Engine
