/*
 * Switches a panel's object on and off and keeps the game's pause condition in step with it. Show
 * and Hide act only on a real change of visibility and then run the hooks, whose base versions add
 * or remove the condition on the play activator.
 */
#include "ui/framework/panel_base.h"

#include "engine/core/shared.h"
#include "foundation/containers/multi_condition_activator.h"

namespace UI {
namespace {

MultiConditionActivator* PlayActivator()
{
    const auto* hook = Engine::FindShared<PauseHook>();
    return hook && hook->PlayActivator ? hook->PlayActivator() : nullptr;
}

} // namespace

void PanelBase::Initialized()
{
    Node().SetActive(false);
    OnInitialized();
}

void PanelBase::Show()
{
    if (IsVisible())
        return;
    Node().SetActive(true);
    Node().SetAsLastSibling();
    OnShow();
}

void PanelBase::Hide()
{
    if (!IsVisible())
        return;
    Node().SetActive(false);
    OnHide();
}

void PanelBase::OnShow()
{
    if (auto* activator = IsGamePause ? PlayActivator() : nullptr) {
        activator->AddCondition({this, &PanelBase::OnIsGamePause}, "default");
        activator->Trigger();
    }
}

void PanelBase::OnHide()
{
    // Does not look at IsGamePause, so a flag cleared while the panel was visible leaves no
    // condition behind.
    if (auto* activator = PlayActivator()) {
        activator->RemoveCondition({this, &PanelBase::OnIsGamePause});
        activator->Trigger();
    }
}

} // namespace UI
