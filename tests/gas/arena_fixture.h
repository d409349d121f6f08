#pragma once

#include "game/units/fight_character_default.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "support/game/game_fixture.h"

#include <gmock/gmock.h>

/// A real game at peace, with fighters in front of the wall who have no behaviour tree and do only what they are told.
class ArenaFixture : public GameFixture {
public:
    using Fighter = FightCharacterDefault;
    using Spec = std::shared_ptr<GAS::Runtime::AbilitySpec>;

    static constexpr float FullHealth = 10'000;

    ArenaFixture() { StartGame(); }

    /// Offsets count from the middle of the arena. Every fighter has an attack of 10 and plenty of health, and neither
    /// dodges, blocks nor mitigates.
    static Vec3 At(Vec2 offset) { return {Vec2(8, 3) + offset, 0}; }
    static Fighter& Make(FightPowerType side, Vec2 offset, std::string_view role = "1",
                         std::vector<std::string> equipment = {"MuGun"});
    static Fighter& Enemy(Vec2 offset) { return Make(FightPowerType::Enemy, offset); }
    static Fighter& Soldier(Vec2 offset) { return Make(FightPowerType::Player, offset); }
    static float Lost(const Fighter& fighter);
    static void PutBack(Fighter& fighter);

    /// Activates an ability that the fighter has from its role or its weapon.
    Spec Use(Fighter& fighter, std::string_view ability, Fighter* target = nullptr);
    /// Casts a spell as the skill bar does, with these values in place of the row's.
    void Cast(std::string_view spell, std::any confirmed, std::vector<float> values);

    /// The number of pooled objects in the game whose address holds that text.
    static int Showing(std::string_view name);
};
