/*
 * `Trigger` asks the conditions in the order they were added, gathers the names of those that
 * fail, and then reports the outcome to the listeners.
 */
#include "foundation/containers/multi_condition_activator.h"

namespace Velmor::Types {

void MultiConditionActivator::AddCondition(Condition condition, std::string key)
{
    _conditions.push_back({std::move(key), std::move(condition)});
}

void MultiConditionActivator::RemoveCondition(const Condition& condition)
{
    std::erase_if(_conditions, [&](const NamedCondition& entry) { return entry.IsMet == condition; });
}

bool MultiConditionActivator::Trigger()
{
    Fails.clear();
    bool outcome = true;
    // By index and by copy: a condition may add or remove conditions.
    for (std::size_t i = 0; i < _conditions.size(); ++i) {
        const NamedCondition entry = _conditions[i];
        if (entry.IsMet && !entry.IsMet()) {
            Fails.push_back(entry.Name);
            outcome = false;
        }
    }
    // Set before the listeners run, so they can read it together with `Fails`; without conditions
    // it is true.
    IsActivation = outcome;
    _state(*this, outcome);
    return outcome;
}

} // namespace Velmor::Types
