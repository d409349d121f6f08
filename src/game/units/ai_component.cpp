/*
 * Runs a behaviour tree for one life. The start makes the tree component but leaves it disabled;
 * SetAI then hands it a tree, and Run, which needs one, sets it going.
 */
#include "game/units/ai_component.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/core/log.h"

void CAiComponent::SetAI(std::shared_ptr<const Engine::BehaviorTreeAsset> tree)
{
    Bt->ExternalBehavior = std::move(tree);
}

void CAiComponent::Run()
{
    if (!Bt || !Bt->ExternalBehavior) {
        Log::Error("[CAiComponent][Run] 无法执行行为树 未加载行为树");
        return;
    }
    Bt->SetComponentEnabled(true);
    Bt->Start();
}

void CAiComponent::End()
{
    if (!Bt)
        return;
    Bt->Stop();
    Bt->SetComponentEnabled(false);
}

void CAiComponent::OnCStart()
{
    if (!Bt)
        Bt = Node().AddComponent<Engine::BehaviorTree>();
    Bt->PauseWhenDisabled = true;
    Bt->SetComponentEnabled(false);
}

void CAiComponent::OnCDestroy()
{
    End();
    if (Bt)
        Bt->DestroyComponent();
    // Makes the next life's start add a new component.
    Bt = nullptr;
}
