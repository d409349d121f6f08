#pragma once

#include "engine/scene/component.h"

namespace Engine {
class SpriteRenderer;
}

class FightCharacterBase;
class FightCharacterDefault;

/// A fighter's health (Blood) bar, and below a boss's the cooldown of its first skill.
class MBloodComponent final : public Engine::Component {
public:
    Handle<Engine::SpriteRenderer> BgImage;
    Handle<Engine::SpriteRenderer> ValueImage;
    Handle<Engine::SpriteRenderer> SkillBgImage;
    Handle<Engine::SpriteRenderer> SkillValueImage;
    /// Green for the player's side, red for the enemy's.
    bool IsSetFactionColor = false;
    /// Shown only while the fighter is hurt.
    bool IsLoseBloodShow = false;
    DESCRIBE_FIELDS(BgImage, ValueImage, SkillBgImage, SkillValueImage, IsSetFactionColor, IsLoseBloodShow)

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void UpdateBlood();
    void UpdateFactionColor();

    Handle<FightCharacterDefault> Fight;
};

/// The city wall's health bar, shown while the wall is damaged.
class WallBloodBar final : public Engine::Component {
public:
    Handle<FightCharacterBase> Wall;
    Handle<Engine::SpriteRenderer> BgImage;
    Handle<Engine::SpriteRenderer> ValueImage;
    DESCRIBE_FIELDS(Wall, BgImage, ValueImage)

    void OnLateFrame() override;
};
