/*
 * Keeps a list of prompts, each with an optional highlight and an optional virtual button, and
 * lays these over their target controls in every late frame. Targets are looked up by path each
 * time and not stored, so a control that is missing or has been rebuilt only hides its prompt
 * until the path leads to one again. The frame pass also attaches the prompt's listener to the
 * real button, and RemoveBTutorial undoes both the listener and the objects.
 */
#include "ui/dialogs/b_tutorial_prompt_panel.h"

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "foundation/pools/object_pool_manager.h"

namespace UI::Panels {
namespace {

// Null when the path leads nowhere or to a control without a button, so callers have to check.
Button* FindTargetButton(std::string_view path)
{
    SceneObject* target = UIManager::Instance().FindControl(path);
    return target ? target->GetComponent<Button>() : nullptr;
}

// Searches the siblings from the back, because the last active one lies on top; inactive ones
// cover nothing.
bool IsTopmost(const PanelBase& panel)
{
    const auto& children = panel.Node().Parent()->Children();
    const auto last = std::find_if(children.rbegin(), children.rend(), [](auto* child) { return child->IsActive(); });
    return last != children.rend() && *last == &panel.Node();
}

/// The control, if the prompt is to be shown in this frame.
RectTransform* Follow(const BTutorialPrompt& prompt)
{
    SceneObject* target = UIManager::Instance().FindControl(prompt.TargetPath);
    const PanelBase* panel = target ? target->GetComponentInParent<PanelBase>() : nullptr;
    if (!panel || !target->IsActive() || (prompt.IsLastItemShow && !IsTopmost(*panel)))
        return nullptr;

    if (auto* button = target->GetComponent<Button>(); button && prompt.OnClickButtonAction) {
        // This runs in every frame, so the listener is taken off before it is added. Without that,
        // one click would run the action once for each frame passed. Repeating it also reaches a
        // button that was created anew under the same path.
        button->Clicked -= prompt.OnClickButtonAction;
        button->Clicked += prompt.OnClickButtonAction;
    }
    // The condition is asked last, only for a control that passed the checks above. By then the
    // click listener is attached, whatever the answer.
    return !prompt.Custom || prompt.Custom() ? &RectTransform::Of(*target) : nullptr;
}

void Place(SceneObject& object, Vec2 size, Vec3 scale, Vec2 screenPoint)
{
    object.SetLocalScale(scale);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetSize(size);
    rect.CenterOnScreenPoint(screenPoint);
}

} // namespace

void BTutorialPromptPanel::AddBTutorial(const PromptRef& prompt)
{
    // Compares the pointers, not the contents: two prompts with equal fields count as two.
    if (std::any_of(ObjectDic.begin(), ObjectDic.end(), [&](const auto& entry) { return entry.first == prompt; }))
        return;

    // Both stay hidden until the frame's pass has found them their place.
    BTutorialUI ui;
    if (prompt->Effect)
        ui.EffectObject =
            Manager::ObjectPoolManager::Instance().GetObject(EffectTypes::TypeMap().at(*prompt->Effect), &Node());
    if (ui.EffectObject)
        ui.EffectObject->SetActive(false);
    if (prompt->OnClickVirtualButtonAction) {
        ui.BtnVirtualObject = VirtualButtonTemplate->Instantiate(&Node());
        ui.BtnVirtualObject->SetActive(false);
        auto& clicked = ui.BtnVirtualObject->RequireComponent<Button>().Clicked;
        clicked += prompt->OnClickVirtualButtonAction;
        // The path is copied because the listener outlives this call, and the button is looked up
        // at the press because it may have been replaced since.
        clicked += [path = prompt->TargetPath] {
            if (Button* button = FindTargetButton(path))
                button->Clicked();
        };
    }
    ObjectDic.emplace_back(prompt, ui);
}

void BTutorialPromptPanel::RemoveBTutorial(const PromptRef& prompt)
{
    const auto entry =
        std::find_if(ObjectDic.begin(), ObjectDic.end(), [&](const auto& other) { return other.first == prompt; });
    if (entry == ObjectDic.end())
        return;
    // Copied out first, as erasing invalidates the entry; the copy also keeps the prompt alive for
    // the steps below.
    const auto [removed, ui] = *entry;
    ObjectDic.erase(entry);

    // The highlight came from the pool and goes back there, while the virtual button was
    // instantiated for this prompt and is destroyed.
    Manager::ObjectPoolManager::Instance().ReleaseObject(ui.EffectObject.Get());
    if (ui.BtnVirtualObject)
        ui.BtnVirtualObject->Destroy();
    if (Button* button = FindTargetButton(removed->TargetPath))
        button->Clicked -= removed->OnClickButtonAction;
}

void BTutorialPromptPanel::OnLateFrame()
{
    bool showsButton = false;
    // By index and by value: a prompt's condition may add or remove prompts.
    for (std::size_t i = 0; i < ObjectDic.size(); ++i) {
        const auto [prompt, ui] = ObjectDic[i];
        RectTransform* target = Follow(*prompt);
        for (SceneObject* object : {ui.EffectObject.Get(), ui.BtnVirtualObject.Get()}) {
            if (object)
                object->SetActive(target != nullptr);
        }
        if (target && ui.EffectObject)
            Place(*ui.EffectObject, {1, 1}, {1, 1, 0}, target->ScreenCenter());
        if (target && ui.BtnVirtualObject) {
            // The virtual button takes the control's size and scale so as to cover it, whereas the
            // highlight above is only centred on it.
            Place(*ui.BtnVirtualObject, target->Size(), target->Node().LocalScale(), target->ScreenCenter());
            showsButton = true;
        }
    }

    // With highlights alone the overlay lets clicks through, which OnClickButtonAction depends on,
    // since it listens to the real control.
    auto& group = Node().RequireComponent<CanvasGroup>();
    group.SetInteractable(showsButton);
    group.BlocksInput = showsButton;
}

} // namespace UI::Panels
