#pragma once

#include "engine/scene/component.h"
#include "gas/runtime/fwd.h"

#include <vector>

namespace GAS {

/// The hook in the engine's frame that drives the ability system.
class GasHost final : public Engine::Component {
public:
    void OnFrame() override;
    void OnDestroyed() override;
};

/// The ability system's root: it ticks the enabled components, in the order in which they were last enabled.
class GameplayAbilitySystem {
public:
    /// The application's one root; the first call also creates its host object.
    static GameplayAbilitySystem& GAS();

    GameplayAbilitySystem();

    const std::vector<Handle<Runtime::AbilitySystemComponent>>& AbilitySystemComponents() const { return _components; }
    Handle<::GAS::GasHost> GasHost() const { return _host; }
    bool IsPaused() const { return _host && !_host->IsComponentEnabled(); }

    void Register(Runtime::AbilitySystemComponent& abilitySystemComponent);
    bool Unregister(Runtime::AbilitySystemComponent& abilitySystemComponent);
    void Pause();
    void Unpause();
    /// Disables every registered component and forgets it.
    void ClearComponents();
    void Tick();

private:
    std::vector<Handle<Runtime::AbilitySystemComponent>> _components;
    Handle<::GAS::GasHost> _host;
};

} // namespace GAS
