#pragma once

#include "engine/scene/scene_object.h"

namespace cfg::data {
struct Build;
}

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
class WorldText;
} // namespace Engine

namespace UI::Effect {
class PlaceCountdownEffect;
}

/// Holds the visual parts of the generic building template, and adds the component that a row asks for.
class GBuildBlockInfo final : public Engine::Component {
public:
    Handle<SceneObject> EffectRoot;
    Handle<UI::Effect::PlaceCountdownEffect> CountdownEffect;
    Handle<SceneObject> NoWorkerEffect;
    Handle<SceneObject> NoResourceEffect;
    Handle<SceneObject> NoBinYingEffect;
    Handle<SceneObject> NoXiangLin;
    Handle<Engine::SpriteRenderer> Icon;
    Handle<SceneObject> TipsRoot;
    Handle<Engine::SkeletonAnimation> WorkAnimSpine;
    DESCRIBE_FIELDS(EffectRoot, CountdownEffect, NoWorkerEffect, NoResourceEffect, NoBinYingEffect, NoXiangLin, Icon,
                    TipsRoot, WorkAnimSpine)

    /// An unknown `Script` adds nothing.
    GBuildBlockInfo& Bind(const cfg::data::Build& build);
};

/// A small picture that a building's row asks to have shown over it.
class TipSceneArgsIconBase : public Engine::Component {
public:
    virtual void OnArgs(const cfg::data::Build& info, const std::string& args) = 0;
};

/// Shows the icon that its argument names.
class TipIcon final : public TipSceneArgsIconBase {
public:
    Handle<Engine::SpriteRenderer> Icon;
    DESCRIBE_FIELDS(Icon)

    void OnArgs(const cfg::data::Build& info, const std::string& args) override;
};

/// The marker of a missing input.
class NoResourcePrompt final : public Engine::Component {
public:
    Handle<Engine::SpriteRenderer> Icon;
    DESCRIBE_FIELDS(Icon)

    void UpdateResource(const std::string& key);
};

/// The pooled icon that floats up when a resource changes.
class TipsBuildBlockResource final : public Engine::Component {
public:
    Handle<Engine::SpriteRenderer> image;
    Handle<Engine::WorldText> text;
    DESCRIBE_FIELDS(image, text)

    /// Without the count only the sign is shown.
    void Refresh(const std::string& key, int value, bool isShowCount);
};
