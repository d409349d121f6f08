#pragma once

namespace Engine {

void RegisterRenderClasses();

} // namespace Engine
