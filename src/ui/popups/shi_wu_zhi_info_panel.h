#pragma once

#include "ui/framework/panel_base.h"

namespace Engine {
class Button;
class Label;
class Template;
} // namespace Engine

namespace UI::Panels {

/// What the food value (ShiWuZhi) is made of and what it brings, as of the moment when the panel is shown.
class ShiWuZhiInfoPanel final : public PanelBase {
public:
    /// One line of the list; it holds a label.
    std::shared_ptr<const Engine::Template> FoodTemplate;
    Handle<SceneObject> RightContent;
    Handle<Engine::Button> CloseButton;
    /// Food value, population, their ratio and the attack bonus.
    Handle<Engine::Label> Text01, Text02, Text03, Text04;
    /// Farmers, farmland, and the food value for each of either.
    Handle<Engine::Label> Text05, Text06, Text07, Text08;
    DESCRIBE_DERIVED(PanelBase, FoodTemplate, RightContent, CloseButton, Text01, Text02, Text03, Text04, Text05, Text06,
                     Text07, Text08)

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void ShowSupply(float foodValue);
    void ShowFarming(float foodValue);
    void ListFoods();
    void AddLine(std::string_view text);
};

} // namespace UI::Panels
