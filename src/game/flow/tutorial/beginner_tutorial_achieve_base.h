#pragma once

#include "foundation/events/event_manager.h"

#include <string>
#include <vector>

namespace Game::General::Procedures::Default::Tutorial {

/// One task on a sheet of the tutorial. It watches one thing in the game for as long as the sheet lasts.
class BeginnerTutorialAchieveBase : public Engine::Object {
public:
    explicit BeginnerTutorialAchieveBase(std::vector<std::string> args) : Args(std::move(args)) {}

    /// The key of its kind, then its arguments.
    const std::vector<std::string> Args;

    virtual void OnStart() {}
    /// Ends what `Listen` began.
    virtual void OnEnd() { EndLife(); }
    /// Its line in the list of tasks.
    virtual std::string GetDescription() const = 0;
    /// Asked every frame. It may turn false again.
    virtual bool IsSuccess() const = 0;

protected:
    template <class Message, class Handler>
    void Listen(Handler handler)
    {
        Event::Bus().AddListener<Message>({CurrentLife(), std::move(handler)});
    }
};

} // namespace Game::General::Procedures::Default::Tutorial
