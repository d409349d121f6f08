#pragma once

#include "game/units/fight_character_default.h"
#include "gas/game/attribute_sets.h"

/// A fighter from the pool, in no camp and without a running tree.
FightCharacterDefault& MakeFighter(std::string_view role, std::vector<std::string> equipment,
                                   FightPowerType side = FightPowerType::Player, Vec2 position = Vec2(0));

/// A hit that cannot be dodged or mitigated.
void Wound(FightCharacterBase& fighter, float health);

inline float HealthOf(const FightCharacterBase& fighter)
{
    return fighter.Attribute->FBlood.CurrentValue();
}

/// Gives the fighter a tree written in YAML, in place of its role's.
void RunTree(FightCharacterDefault& fighter, const std::string& root);
