#pragma once

namespace Engine {

void RegisterAnimationClasses();

} // namespace Engine
