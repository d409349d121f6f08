#pragma once

#include "foundation/singleton_scene.h"

namespace Manager {

/// Hands out the running numbers, from 0, with which gameplay cues mark what they have started.
class GasManager final : public Velmor::Tools::SingletonScene<GasManager> {
public:
    int NextUniqueID() { return _uniqueId++; }

private:
    int _uniqueId = 0;
};

} // namespace Manager
