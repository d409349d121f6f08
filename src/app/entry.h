#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

/// The entry component of the first scene. It starts the services in their order and shows the main menu; from there
/// the menus and the game mode take over.
class Main final : public Engine::Component {
public:
    /// Why this copy must not start, when it must not: the player is told, and nothing else happens.
    struct Refusal {
        std::string Text;
    };

    Handle<Engine::Camera> UICamera;
    Handle<Engine::Camera> WorldCamera;
    Handle<Engine::Canvas> UICanvas;
    /// Maps are placed under it.
    Handle<SceneObject> WorldRoot;
    DESCRIBE_FIELDS(UICamera, WorldCamera, UICanvas, WorldRoot)

    void OnFirstFrame() override;

private:
    Task<> Start();
    void InitializeServices() const;
};
