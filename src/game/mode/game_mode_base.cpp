/*
 * Ties the speed of the game clock to the conditions in PlayActivator and keeps the mode's tags.
 * Each state update applies the wanted speed again, so a pause does not lose it.
 */
#include "game/mode/game_mode_base.h"

#include "engine/core/clock.h"

namespace Game {

Task<> GameModeBase::OnStartMode(std::any /*data*/)
{
    // Subscribed before Trigger, so that the first evaluation is heard too.
    PlayActivator.AddStateUpdate({this, &GameModeBase::OnStateUpdatePlayActivator});
    PlayActivator.Trigger();
    co_return;
}

void GameModeBase::OnEndMode()
{
    PlayActivator.RemoveStateUpdate({this, &GameModeBase::OnStateUpdatePlayActivator});
}

void GameModeBase::SetGameSpeed(float speed)
{
    Speed = speed;
    // With a speed of 2 the scale is 0 while inactive or not yet evaluated, and 2 again
    // afterwards.
    Engine::Time::SetScale(PlayActivator.IsActivation.value_or(false) ? speed : 0);
    OnTimeUpdateAction();
}

void GameModeBase::OnStateUpdatePlayActivator(MultiConditionActivator& /*activator*/, bool /*state*/)
{
    SetGameSpeed(Speed);
}

void GameModeBase::AddGTigs(std::string_view key, std::string value)
{
    GTigs[key] = std::move(value);
}

void GameModeBase::RemoveGTigs(std::string_view key)
{
    GTigs.Remove(key);
}

bool GameModeBase::HasGTig(std::string_view value) const
{
    // Searches the values, not the keys: a tag held under two keys remains until both are removed.
    return std::any_of(GTigs.begin(), GTigs.end(), [&](const auto& entry) { return entry.second == value; });
}

bool GameModeBase::HasGTig(GTigsEnum tag) const
{
    return HasGTig(Engine::EnumName(tag));
}

} // namespace Game
