#pragma once

#include <atomic>

namespace Velmor::Tools::SeedTool {

/// The next process-wide id, counting from 1. Safe from any thread.
inline int GetNextId()
{
    static std::atomic<int> nextId = 1;
    return nextId++;
}

} // namespace Velmor::Tools::SeedTool
