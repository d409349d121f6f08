#pragma once

#include "engine/core/delegate.h"

#include <optional>
#include <string>

namespace Velmor::Types {

/// Decides whether something may run by asking named conditions together, and tells which of them stand in the way.
/// It gates the game's play switch, production and construction. A condition whose target has ended no longer counts.
class MultiConditionActivator {
public:
    using Condition = Delegate<bool()>;
    using StateUpdate = Delegate<void(MultiConditionActivator&, bool)>;

    /// The outcome of the last `Trigger`; none before the first.
    std::optional<bool> IsActivation;
    /// The names of the conditions that failed then.
    std::vector<std::string> Fails;

    void AddCondition(Condition condition, std::string key = "default");
    /// Removes every equal condition, whatever its name.
    void RemoveCondition(const Condition& condition);

    /// Called after every `Trigger`, whether or not the outcome has changed.
    void AddStateUpdate(StateUpdate func) { _state.Add(std::move(func)); }
    void RemoveStateUpdate(const StateUpdate& func) { _state.Remove(func); }

    /// Asks every condition, also after one has failed.
    bool Trigger();

private:
    struct NamedCondition {
        std::string Name;
        Condition IsMet;
    };

    std::vector<NamedCondition> _conditions;
    Multicast<MultiConditionActivator&, bool> _state;
};

} // namespace Velmor::Types

using Velmor::Types::MultiConditionActivator;
