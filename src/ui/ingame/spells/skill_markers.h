#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

#include <any>

namespace cfg::data {
struct TAbilityInfo;
}

namespace UI::Skill {

/// Base of the markers that follow the pointer over the field and show where a spell would strike.
class SkillSceneBase : public Engine::Component {
public:
    /// Shapes the marker for a spell, with the run's bonuses.
    virtual void SetSkill(const cfg::data::TAbilityInfo& info) = 0;
    /// The target, in the form that the spell's ability task expects.
    virtual std::any SkillConfirm() const = 0;
};

/// The fireballs (HuoQiu): a circle for each, as `ArrangeFireballs` places them. Its target is a `std::vector<Vec3>`.
class HuoQiuSkill final : public SkillSceneBase {
public:
    std::shared_ptr<const Engine::Template> NodeTemplate;
    DESCRIBE_FIELDS(NodeTemplate)

    /// The size of a ball, its damage, and the number of balls.
    std::vector<float> Values;
    const cfg::data::TAbilityInfo* Info = nullptr;

    void SetSkill(const cfg::data::TAbilityInfo& info) override;
    std::any SkillConfirm() const override;

private:
    void CreateFireBall(Vec2 position, float size);

    std::vector<Handle<SceneObject>> _balls;
};

/// A rectangle as wide and high as the spell's first two values. Its target is a `Vec3`, the centre.
class AreaSkill : public SkillSceneBase {
public:
    Handle<Engine::SpriteRenderer> node;
    DESCRIBE_FIELDS(node)

    void SetSkill(const cfg::data::TAbilityInfo& info) override;
    std::any SkillConfirm() const override { return node->Node().Position(); }
};

/// Lightning.
class LeiJiSkill final : public AreaSkill {};

/// Healing.
class ZhiLiaoSkill final : public AreaSkill {};

} // namespace UI::Skill
