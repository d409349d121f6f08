#pragma once

#include "engine/platform/window.h"
#include "engine/scene/runtime.h"

#include <functional>

namespace Engine {

/// Runs an application with a window, sound and the system's browser until it is asked to quit. `launch` sets up its
/// first scene. Throws, with one line that says what to do, when the machine lacks something that it needs.
void RunInWindow(const Runtime::Options& runtimeOptions, const Window::Options& windowOptions,
                 const std::function<void()>& launch);

} // namespace Engine
