#pragma once

#include "engine/scene/layers.h"
#include "gas/game/effect_lib.h"
#include "gas/game/game_fwd.h"
#include "gas/runtime/fwd.h"

#include <span>

namespace Engine {
class Collider2D;
}

/// The game's effect factory and release rules. The game hardly ever applies an authored effect as it is: it copies
/// the asset, rewrites the first modifier or the timing, and keeps the copy for the next equal request.
namespace Tools::GasTools {

using GAS::GEffectEnum;
using GAS::Runtime::GameplayEffectPtr;

/// Keys of an ability spec's `UserData`. Under the first lies its `const cfg::data::TAbilityInfo*`; under the second
/// what the player confirmed for a spell: a `std::vector<Vec3>` for the fireball, else one `Vec3`.
inline constexpr const char* AbilityInfoKey = "AbilityInfo";
inline constexpr const char* SkillConfirmKey = "SkillConfirm";

/// A private definition that the caller may change before applying it.
std::shared_ptr<GAS::Runtime::GameplayEffect> ToGameplayEffect(const GAS::Runtime::GameplayEffectAsset& asset);
/// The asset's shared definition, or with `instance` false a fresh copy.
GameplayEffectPtr GetGameplayEffect(GEffectEnum effect, bool instance = true);

/// The library effect with `value` as its first modifier's magnitude.
GameplayEffectPtr GetGameplayEffectCache(GEffectEnum type, float value);
/// Null, with an error logged, unless the effect has a duration.
GameplayEffectPtr GetGameplayEffectDurationCache(GEffectEnum type, float duration);
/// Null, with an error logged, unless the effect has a duration and a period execution, which gets the value.
GameplayEffectPtr GetGameplayEffectDurationPeriodCache(GEffectEnum type, float duration, float interval, float value);

/// An effect that adds `value` to one attribute until it is removed. The role selects the set: 0 the game mode's,
/// 1 a building's, 2 a fighter's; `isPrefix` puts the role's letter before the key.
GameplayEffectPtr GetEffectCustom(int role, std::string_view key, float value, bool isPrefix,
                                  std::string_view frontName);
GameplayEffectPtr GetFightEffectCustom(std::string_view key, float value);
/// A lasting effect that does nothing but carry a name.
GameplayEffectPtr GetSignEffectCustom(std::string_view key);
/// Adds to the attribute of that table row, on the game mode or on the building as the row says. The spec's
/// `UserData` is the building, as a `Handle<GBuildBlockAchieve>`.
GAS::Runtime::EffectSpecRef GApplyGameplayEffect(GBuildBlockAchieve& achieve, std::string_view key, float value,
                                                 std::string_view frontName);

/// A fresh effect that moves a food's stock by `count`, and the food value with it.
GameplayEffectPtr GetShiWuEffectInfinite(std::string_view key, int count, bool isMinus = false);
GameplayEffectPtr GetShiWuEffectInstant(std::string_view key);
/// Takes back what an instant effect added to or subtracted from base values.
void RemoveGameplayEffectInstant(GAS::Runtime::AbilitySystemComponent& asc, const GameplayEffectPtr& effect);

std::string_view GetAttPrefix(int role);
std::string_view GetASCName(int role);

/// The ability's table row, or null.
const cfg::data::TAbilityInfo* GetAbilityInfo(const GAS::Runtime::AbilitySpec& spec);
const cfg::data::TAbilityInfo* GetAbilityInfo(const GAS::Runtime::AbilityTaskBase& task);
/// The row's values with what this game's techs and cards have added.
std::vector<float> GetAbilityValues(const Game::Modes::Default::GameModeDefault& mode,
                                    const cfg::data::TAbilityInfo& info);

/// Whether the fighter may release the skill now: no tag forbids it, and all of the row's release needs hold.
bool IsAllowAbilityRelease(CAbilityReleaseComponent& fightRelease, const cfg::data::TAbilityInfo& info);

/// The six kinds of unit that move.
std::vector<FightMaskType> GetFightTypes();
/// The physics layers of those kinds, on both sides or on one.
Engine::LayerMask GetFightMask(std::span<const FightMaskType> types);
Engine::LayerMask GetFightMask(FightPowerType power, std::span<const FightMaskType> types);
/// The fighter that a collider belongs to, or null.
FightCharacterBase* GetFightCharacterBase(const Engine::Collider2D* collider);

} // namespace Tools::GasTools
