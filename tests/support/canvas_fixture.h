#pragma once

#include "support/ui_driver.h"

/// The engine with an empty canvas of 1280 by 640 pixels, and a player.
class CanvasFixture : public EngineFixture {
public:
    SceneObject& CanvasRoot = UiDriver::CreateCanvas();
    UiDriver Ui{*this};

    /// Puts a template written in YAML on the canvas, above the layers.
    SceneObject& Add(std::string_view yaml) { return InstantiateYaml(yaml, &CanvasRoot); }

    template <class T>
    static T& Get(std::string_view path)
    {
        return UiDriver::Control(path).RequireComponent<T>();
    }
};
