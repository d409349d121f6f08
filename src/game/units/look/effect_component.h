#pragma once

#include "engine/tween/tween.h"
#include "game/mode/template_paths.h"
#include "game/units/character.h"

class CSpineComponent;

/// What is shown on and about a character: attached effects, fades, and the texts that blows throw up.
class CEffectComponent final : public CharacterComponentBase {
public:
    /// A combat text that waits for its turn.
    struct FightTextData {
        std::string Text;
        Engine::Color Color;
        float OffsetX = 0;
        float OffsetY = 0;
        float AddY = 0;
        /// The text is dropped once this life has ended.
        LifeHandle<CEffectComponent> Self;
    };

    Handle<CSpineComponent> Spine;
    Handle<SceneObject> EffectRoot;
    DESCRIBE_FIELDS(Spine, EffectRoot)

    /// A pooled effect under `EffectRoot`, or null.
    SceneObject* AddEffect(EffectTypes::Types effect);
    Tween ToColor(Color color, float duration);
    /// Queues a text, to appear at most the offsets away from a point `addY` above the usual one. One queue serves all
    /// characters, and each frame shows only a share of it.
    void FightPopupText(std::string text, Color color, float offsetX, float offsetY, float addY);

    void OnFrame() override;

protected:
    void OnCStart() override;

private:
    void ShowFightText(const FightTextData& data);
};
