#pragma once

#include "foundation/pools/object_pool_manager.h"

namespace Engine {
class WorldText;
}

/// A combat text: it pops up, rises, fades and returns to its pool.
class JumpText final : public Manager::ObjectPoolBehaviour {
public:
    Handle<Engine::WorldText> Text;
    float Seconds = 0.7f;
    /// In the object's own space.
    float Rise = 1.2f;
    DESCRIBE_FIELDS(Text, Seconds, Rise)

    void OnFrame() override;
    void OnMessage(std::string_view name) override;

protected:
    void OnCStart() override;

private:
    float _age = 0;
};
