/*
 * Ticks the registered components once per engine frame. The host component's frame hook updates
 * the frame count and then calls the root, which goes through its handles and skips those that
 * have become empty. Pausing disables that host component and pauses the timer too, while
 * destroying the host disables and drops the registered components.
 */
#include "gas/runtime/gameplay_ability_system.h"

#include "engine/scene/scene_object.h"
#include "gas/general/gas_timer.h"
#include "gas/general/object_pool.h"
#include "gas/runtime/ability_system_component.h"

#include <algorithm>

namespace GAS {

using General::GASTimer;
using Runtime::AbilitySystemComponent;

void GasHost::OnFrame()
{
    // Must come first, so that the components ticked below work with this frame's count.
    GASTimer::UpdateCurrentFrameCount();
    GameplayAbilitySystem::GAS().Tick();
}

void GasHost::OnDestroyed()
{
    GameplayAbilitySystem::GAS().ClearComponents();
}

GameplayAbilitySystem& GameplayAbilitySystem::GAS()
{
    return Engine::Shared<GameplayAbilitySystem>();
}

GameplayAbilitySystem::GameplayAbilitySystem()
{
    _components.reserve(1024);
    GASTimer::InitStartTimestamp();
    // The class name is qualified because inside this class plain GasHost names the member
    // function.
    _host = SceneObject::Create("GAS Host").AddComponent<::GAS::GasHost>();
}

void GameplayAbilitySystem::Register(AbilitySystemComponent& abilitySystemComponent)
{
    const Handle<AbilitySystemComponent> component = abilitySystemComponent;
    // A second registration is ignored and keeps the earlier place in the tick order.
    if (std::find(_components.begin(), _components.end(), component) == _components.end())
        _components.push_back(component);
}

bool GameplayAbilitySystem::Unregister(AbilitySystemComponent& abilitySystemComponent)
{
    return std::erase(_components, Handle<AbilitySystemComponent>(abilitySystemComponent)) > 0;
}

void GameplayAbilitySystem::Pause()
{
    if (!_host)
        return;
    _host->SetComponentEnabled(false);
    GASTimer::Pause();
}

void GameplayAbilitySystem::Unpause()
{
    if (!_host)
        return;
    _host->SetComponentEnabled(true);
    GASTimer::Unpause();
}

void GameplayAbilitySystem::ClearComponents()
{
    for (const auto& component : General::ScratchList(_components)) {
        if (component)
            component->Disable();
    }
    _components.clear();
}

void GameplayAbilitySystem::Tick()
{
    for (const auto& component : General::ScratchList(_components)) {
        if (component)
            component->Tick();
    }
}

} // namespace GAS
