/*
 * Builds the runtime, window and services, lets `launch` set up the scene, then repeats input,
 * simulation and drawing until a quit is requested.
 */
#include "engine/platform/main_loop.h"

#include "engine/core/clock.h"
#include "engine/platform/browser.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/mixer.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"

namespace Engine {

void RunInWindow(const Runtime::Options& runtimeOptions, const Window::Options& windowOptions,
                 const std::function<void()>& launch)
{
    // Better to learn of a missing font now than from every label in turn.
    Font::Get(FontFace::Bold);

    Runtime runtime(runtimeOptions);
    // Declared after the runtime, so the window is destroyed before it.
    Window window(windowOptions);
    Install<AudioOutput>(std::make_unique<Mixer>());
    Install<Browser>(std::make_unique<SystemBrowser>());
    launch();

    FramePacer pacer;
    // The first step gets 0 seconds, later ones what the pacer returned. A quit requested during a
    // frame still lets that frame finish.
    for (float seconds = 0; !Runtime::IsQuitRequested(); seconds = pacer.Wait(Time::TargetFrameRate())) {
        window.PollEvents();
        runtime.Step(seconds);
        window.ShowScene();
    }
    Scene::Current().NotifyQuit();
}

} // namespace Engine
