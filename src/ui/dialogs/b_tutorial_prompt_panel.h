#pragma once

#include "engine/core/delegate.h"
#include "foundation/effect_types.h"
#include "ui/framework/ui_manager.h"

namespace Engine {
class Template;
} // namespace Engine

namespace UI::Panels {

/// Points the player at one control. The caller keeps it, and passes the same object to add and to remove it.
struct BTutorialPrompt {
    /// The highlight over the control.
    std::optional<EffectTypes::Types> Effect{};
    /// Below the canvas, as in "layout1/GameModeDefaultPanel(Clone)/Context/ButtonViews/FenPei".
    std::string TargetPath{};
    /// Shown only while no other panel of the same layer lies over the control's.
    bool IsLastItemShow = false;
    /// Asked every frame; false hides the prompt.
    Delegate<bool()> Custom{};
    /// Listens to the control's own click.
    Engine::Action OnClickButtonAction{};
    /// With this, only the control can be pressed; a press runs the action and then the control's listeners.
    Engine::Action OnClickVirtualButtonAction{};
};

/// What the overlay shows for one prompt.
struct BTutorialUI {
    LifeHandle<SceneObject> EffectObject;
    Handle<SceneObject> BtnVirtualObject;
};

/// The overlay that keeps highlights and virtual buttons over controls of other panels, wherever those are in each
/// frame. It takes the pointer only while a virtual button is visible. Callers show it and never hide it.
class BTutorialPromptPanel final : public PanelBase {
public:
    using PromptRef = std::shared_ptr<const BTutorialPrompt>;

    /// In the order of adding.
    std::vector<std::pair<PromptRef, BTutorialUI>> ObjectDic;
    std::shared_ptr<const Engine::Template> VirtualButtonTemplate;
    DESCRIBE_DERIVED(PanelBase, VirtualButtonTemplate)

    int Layout() const override { return Layout4; }

    /// Adding a prompt twice, or removing one that was not added, does nothing.
    void AddBTutorial(const PromptRef& prompt);
    void RemoveBTutorial(const PromptRef& prompt);

    /// Late, so that the controls have moved for this frame.
    void OnLateFrame() override;
};

} // namespace UI::Panels

using UI::Panels::BTutorialPrompt;
using UI::Panels::BTutorialPromptPanel;
