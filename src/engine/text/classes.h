#pragma once

namespace Engine {

void RegisterTextClasses();

} // namespace Engine
