#pragma once

#include "engine/core/slot_map.h"
#include "engine/core/strings.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/containers/multi_condition_activator.h"
#include "game/flow/i_game_mode_procedure.h"
#include "game/mode/game_tags.h"

#include <any>
#include <typeindex>

namespace Engine {
class Camera;
}

namespace Game {

namespace Modes {
/// A helper that a mode keeps by type and name.
class IModeProcessors : public Engine::Object {};
} // namespace Modes

/// What every game mode has: the game speed with its pause rule, its procedures and processors, and its game tags.
/// A mode sits on the root of a map template, and `GameModeManager` starts and ends it.
class GameModeBase : public Engine::Component {
public:
    /// The speed that the player has chosen. `SetGameSpeed` applies it; a pause leaves it as it is.
    float Speed = 1;
    Handle<Engine::Camera> Camera;
    SlotMap<std::string, std::shared_ptr<Modes::IModeProcessors>> Processors;
    SlotMap<std::type_index, std::shared_ptr<General::Procedures::IGameModeProcedure>> Procedures;
    /// Game time runs while all its conditions hold. Panels that pause the game add one.
    MultiConditionActivator PlayActivator;
    /// After every change of speed.
    Multicast<> OnTimeUpdateAction;

    virtual Task<> OnStartMode(std::any data);
    virtual void OnEndMode();
    virtual void SetGameSpeed(float speed);

    /// Made on first request and kept for the life of the mode.
    template <class M>
    M& GetProcedure()
    {
        return FindOrMake<M>(Procedures, std::type_index(typeid(M)));
    }

    /// Likewise, one for each type and name.
    template <class M>
    M& GetProcessor(std::string_view name = "single")
    {
        static const std::string prefix = Engine::FullTypeName(typeid(M)) + "_";
        return FindOrMake<M>(Processors, prefix + std::string(name));
    }

    /// Each writer sets its tag under a key of its own; a tag holds while any key has it.
    void AddGTigs(std::string_view key, std::string value);
    void RemoveGTigs(std::string_view key);
    bool HasGTig(std::string_view value) const;
    bool HasGTig(GTigsEnum tag) const;

private:
    template <class M, class Map, class Key>
    static M& FindOrMake(Map& map, const Key& key)
    {
        const auto* found = map.Find(key);
        return static_cast<M&>(found ? **found : *map.Add(key, std::make_shared<M>()));
    }

    void OnStateUpdatePlayActivator(MultiConditionActivator& activator, bool state);

    SlotMap<std::string, std::string> GTigs;
};

} // namespace Game
