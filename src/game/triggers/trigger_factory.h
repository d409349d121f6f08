#pragma once

#include "engine/core/slot_map.h"
#include "game/triggers/trigger_base.h"

class IBuildEnableDisable;

/// Makes triggers from the keys that table rows name.
class TriggerFactory {
public:
    using Creator = std::shared_ptr<TriggerBase> (*)();

    static const SlotMap<std::string, Creator>& Triggers();

    /// Null, after a warning, for an unknown key.
    static std::shared_ptr<TriggerBase> GetTrigger(std::string_view key);
    /// One for each known key, with its parameter read. A building trigger's `Index` counts the unknown keys too.
    static TriggerList GetTrigger(const std::vector<std::string>& keys, const std::vector<std::string>& values);

    /// These call the hook of every building trigger.
    static void OnBuildStartTrigger(const TriggerList& triggers);
    static void OnBuildEndTrigger(const TriggerList& triggers);
    static void OnBuildUpdateWorker(const TriggerList& triggers);
};

/// Searches in a list of triggers.
namespace TriggerTools {

/// All that are a `T`, in order.
template <class T>
std::vector<std::shared_ptr<T>> Gets(const TriggerList& triggers)
{
    std::vector<std::shared_ptr<T>> found;
    for (const auto& trigger : triggers) {
        if (auto match = std::dynamic_pointer_cast<T>(trigger))
            found.push_back(std::move(match));
    }
    return found;
}

/// The first that is a `T`, or null.
template <class T>
std::shared_ptr<T> Get(const TriggerList& triggers)
{
    for (const auto& trigger : triggers) {
        if (auto match = std::dynamic_pointer_cast<T>(trigger))
            return match;
    }
    return nullptr;
}

/// Evaluates each one's gate, in order.
void IbEnableActivatorTrigger(const std::vector<std::shared_ptr<IBuildEnableDisable>>& triggers);

} // namespace TriggerTools
