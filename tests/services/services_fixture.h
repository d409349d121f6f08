#pragma once

#include "app/launch.h"
#include "engine/core/task.h"
#include "game/mode/screens.h"
#include "support/ui_driver.h"

/// The whole application as far as the main menu, which is left out.
class ServicesFixture : public EngineFixture {
protected:
    /// Like a new launch on the same data folder. It waits for the start sequence, but for no reply after that.
    void Launch(const ServiceSettings& settings = {})
    {
        RestartEngine();
        LaunchGame(settings);
        bool isAtMenu = false;
        Game::Screens::Get().ShowMainPanel = [&] { isAtMenu = true; };
        ASSERT_TRUE(Await([&] { return isAtMenu; }));
    }

    /// Steps until the condition holds, leaving real time for a server on another thread to answer.
    bool Await(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            Step();
        return condition();
    }

    template <class T>
    T Finish(Task<T> task)
    {
        Await([&] { return task.IsDone(); });
        return task.Result();
    }
};
