#pragma once

#include "game/units/character.h"

namespace Engine {
class BehaviorTree;
class BehaviorTreeAsset;
} // namespace Engine

/// Gives a fighter a behaviour tree for one life.
class CAiComponent final : public CharacterComponentBase {
public:
    Handle<Engine::BehaviorTree> Bt;

    void SetAI(std::shared_ptr<const Engine::BehaviorTreeAsset> tree);
    void Run();
    void End();

protected:
    void OnCStart() override;
    void OnCDestroy() override;
};
