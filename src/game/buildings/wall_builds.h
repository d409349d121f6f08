#pragma once

#include "game/buildings/g_build_block_builder.h"

/// A city wall (ChengQiang), filling its column. The fighter on the same object takes the blows.
class ChengQiangBuild final : public GBuildBlockBuilder {
public:
    /// The builders at work.
    Handle<Engine::SkeletonAnimation> BuildEffect;
    DESCRIBE_DERIVED(GBuildBlockBuilder, BuildEffect)

    Vec3 EnterPosition() const override;

protected:
    std::string GetBuildStageImage() const override;
    std::string GetBuildStartPutEffectName() const override { return {}; }
    std::string GetBuildEndPutEffectName() const override;
    void OnGSCompletionEnter() override;
    void OnJianZhuGongRenStateUpdate(MultiConditionActivator& activator, bool state) override;
};

/// A broken (PoSun) wall, which marks where the next wall goes.
class PoSunChengQiangBuild final : public GBuildBlockAchieve {
public:
    Handle<SceneObject> BuildPromptUI;
    /// The preview of the wall about to be built.
    Handle<Engine::SpriteRenderer> NextBuildUI;
    /// The top and bottom halves.
    Handle<Engine::SpriteRenderer> TSprite;
    Handle<Engine::SpriteRenderer> BSprite;
    DESCRIBE_DERIVED(GBuildBlockAchieve, BuildPromptUI, NextBuildUI, TSprite, BSprite)

    void OnCreated() override;
    void OnGInit(Vec2i xy, const cfg::data::Build* info) override;

    void ShowBuildPrompt() const;
    void HideBuildPrompt() const;
    void ShowBuildImage() const;
    void HideBuildImage() const;
    void ShowNextBuildUI(const cfg::data::Build& build) const;
    void HideNextBuildUI() const;
};

/// A side gate (CeMen), at the top or the bottom end of a wall.
class CeMenBuild final : public GBuildBlockAchieve {
public:
    void OnGInit(Vec2i xy, const cfg::data::Build* info) override;
};
