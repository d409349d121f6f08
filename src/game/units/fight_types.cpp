/*
 * Gives each pair of side and kind of fighter its own physics layer and builds masks from them.
 * `Define` has to run before the lookups, which find layers by the names it registers.
 */
#include "game/units/fight_types.h"

#include "engine/physics/physics.h"

namespace FightLayers {

using Engine::EnumMembers;
using Engine::Layers;

namespace {

// `Define` and `IndexOf` both build names here, so they agree: Player and GongBing give
// "PlayerGongBing".
std::string NameOf(FightPowerType power, FightMaskType kind)
{
    return Engine::EnumName(power) + Engine::EnumName(kind);
}

} // namespace

void Define()
{
    for (const auto& [side, power] : EnumMembers<FightPowerType>) {
        for (const auto& [name, kind] : EnumMembers<FightMaskType>)
            Layers::Define(NameOf(power, kind));
    }
    // Starts after all names are defined, since each pair looks up layers of both sides.
    for (const auto& [ownName, own] : EnumMembers<FightMaskType>) {
        for (const auto& [foeName, foe] : EnumMembers<FightMaskType>)
            Engine::Physics2D::SetLayersCollide(IndexOf(FightPowerType::Player, own),
                                                IndexOf(FightPowerType::Enemy, foe));
    }
    // Comrades who fight hand to hand make room for one another, or they would all end on one spot. Kinds pass through
    // each other, so that no rank is shut in by the one before it.
    using enum FightMaskType;
    // Archers, mounted archers and walls are not in the list, so this loop sets no collision among
    // their own kind.
    for (const auto& [side, power] : EnumMembers<FightPowerType>) {
        for (const FightMaskType kind : {BuBing, QiBing, JingYingGuai, Boss})
            Engine::Physics2D::SetLayersCollide(IndexOf(power, kind), IndexOf(power, kind));
    }
}

FightMaskType KindOf(FightArmType arm)
{
    switch (arm) {
    case FightArmType::弓兵:
        return FightMaskType::GongBing;
    case FightArmType::骑兵:
        return FightMaskType::QiBing;
    case FightArmType::弓骑兵:
        return FightMaskType::GongQiBing;
    case FightArmType::精英怪:
        return FightMaskType::JingYingGuai;
    case FightArmType::Boss:
        return FightMaskType::Boss;
    case FightArmType::城墙:
        return FightMaskType::ChengQiang;
    // Takes 步兵 and also any arm without a case, so a new arm counts as infantry until it gets one.
    default:
        return FightMaskType::BuBing;
    }
}

int IndexOf(FightPowerType power, FightMaskType kind)
{
    return Layers::IndexOf(NameOf(power, kind));
}

// Joins one mask per kind: layers 8 and 10 give 256 + 1024 = 1280. No kinds give 0, which matches
// nothing.
Engine::LayerMask MaskOf(FightPowerType power, std::span<const FightMaskType> kinds)
{
    Engine::LayerMask mask = 0;
    for (const FightMaskType kind : kinds)
        mask |= Layers::MaskOf(IndexOf(power, kind));
    return mask;
}

Engine::LayerMask MaskOf(FightPowerType power)
{
    Engine::LayerMask mask = 0;
    for (const auto& [name, kind] : EnumMembers<FightMaskType>)
        mask |= Layers::MaskOf(IndexOf(power, kind));
    return mask;
}

} // namespace FightLayers
