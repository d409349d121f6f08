#pragma once

#include <cstddef>

namespace Engine {

/// How many spawned tasks are waiting, for finding those that outlive their purpose.
std::size_t SpawnedTaskCount();

} // namespace Engine
