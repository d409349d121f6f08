/*
 * Builds gameplay effects by copying effect assets and overwriting names, magnitudes, durations or
 * operations in the copy. Requests that can be described by a short text go through Cached, which
 * builds on the first request and then hands out the stored effect. Food effects skip the cache
 * and are built anew on request. RemoveGameplayEffectInstant works the other way round and undoes
 * an instant effect by applying its mirror image. The role helpers at the end turn a role number
 * into the attribute prefix and set name that GetEffectCustom joins.
 */
#include "gas/game/gas_tools.h"

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/shared.h"
#include "foundation/asset_manager.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/scoped_spec.h"

#include <fmt/format.h>

namespace Tools::GasTools {

using namespace GAS::Runtime;
using Engine::FloatText;

namespace {

constexpr std::string_view OneParameterTemplate = "Assets/ABAssets/GAS/Config/GameplayEffectLib/自定义效果_参数1.asset";
constexpr std::string_view NoParameterTemplate = "Assets/ABAssets/GAS/Config/GameplayEffectLib/自定义效果_参数0.asset";
constexpr std::string_view InfiniteFoodTemplate =
    "Assets/ABAssets/GAS/Config/GameplayEffectLib/GameModeDefault/食物属性BUFF_Infinite.asset";
constexpr std::string_view InstantFoodTemplate =
    "Assets/ABAssets/GAS/Config/GameplayEffectLib/GameModeDefault/食物属性BUFF_Instant.asset";

using Cache = SlotMap<std::string, GameplayEffectPtr>;

/// Never emptied: requests come in few distinct values.
struct Caches {
    // Four builders share this map, so their key texts must differ. GetEffectCustom and
    // GetFightEffectCustom even begin with the same word and are told apart by having five
    // bracketed fields against two.
    Cache GameplayEffectCache;
    Cache GameplayEffectDurationValueCache;
    Cache GameplayEffectDPeriodValueCache;
};

/// A cache key formatted on the stack, since every hit in a battle asks for one.
class Key {
public:
    template <class... Parts>
    explicit Key(fmt::format_string<const Parts&...> format, const Parts&... parts)
    {
        // Short texts stay in the buffer's inline storage; a longer one moves to the heap by
        // itself.
        fmt::format_to(std::back_inserter(_text), format, parts...);
    }

    // The view points into this Key, so it must not outlive it, and it has no terminating zero.
    std::string_view Text() const { return {_text.data(), _text.size()}; }

private:
    fmt::memory_buffer _text;
};

/// A refusal is not remembered.
template <class Build>
GameplayEffectPtr Cached(Cache Caches::*which, const Key& key, Build build)
{
    // The member pointer picks which of the maps to use, so one function serves them all.
    Cache& cache = Engine::Shared<Caches>().*which;
    // A hit returns the stored pointer without calling build, so equal requests share one effect
    // object.
    if (const GameplayEffectPtr* known = cache.Find(key.Text()))
        return *known;
    GameplayEffectPtr effect = build();
    // A null result stays out of the map, so the next equal request builds, and logs its error,
    // again.
    if (effect)
        cache.Add(key.Text(), effect);
    return effect;
}

// Throws when the address yields nothing, which lets the callers dereference the result without a
// test.
std::shared_ptr<const GameplayEffectAsset> LoadEffect(std::string_view address)
{
    auto asset = Manager::AssetManager::Instance().LoadAsset<GameplayEffectAsset>(address);
    if (!asset)
        throw Engine::DataError(fmt::format("There is no effect at {}", address));
    return asset;
}

std::shared_ptr<GameplayEffect> CopyOf(std::string_view address)
{
    // The temporary pointer keeps the asset alive while the new effect is constructed from it.
    return ToGameplayEffect(*LoadEffect(address));
}

std::shared_ptr<GameplayEffect> CopyOf(GEffectEnum effect)
{
    return CopyOf(GAS::GEffectLib::Names().At(effect));
}

// Relies on the template having a modifier at index 0, as at() throws otherwise. Only the
// attribute and magnitude of that modifier change; its operation stays as authored.
GameplayEffectPtr MakeCustom(std::string_view setName, std::string_view shortName, float value, std::string name)
{
    auto effect = CopyOf(OneParameterTemplate);
    effect->GameplayEffectName = std::move(name);
    effect->Modifiers.at(0).AttributeName = AttributeKey(setName, shortName);
    effect->Modifiers.at(0).ModiferMagnitude = value;
    return effect;
}

// Needs two modifiers in a fixed order: the first moves the stock of the food, the second carries
// the value of one portion from the table. GShiWuZhiBasedCalculation reads index 0 as the
// portions, so swapping them would break the product.
std::shared_ptr<GameplayEffect> MakeFood(std::string_view address, std::string_view key)
{
    auto effect = CopyOf(address);
    GameplayEffectModifier& stock = effect->Modifiers.at(0);
    // The set name is read from the old attribute before the assignment replaces it, so only the
    // short name changes: key "X" gives "GX" in the same set.
    stock.AttributeName = AttributeKey(stock.AttributeSetName(), "G" + std::string(key));
    effect->Modifiers.at(1).ModiferMagnitude = static_cast<float>(Manager::GameTables().TBShiWuValues[key].Value);
    return effect;
}

} // namespace

std::shared_ptr<GameplayEffect> ToGameplayEffect(const GameplayEffectAsset& asset)
{
    return std::make_shared<GameplayEffect>(&asset);
}

// With instance set, callers get the asset's shared instance; otherwise a new effect is built on
// each call.
GameplayEffectPtr GetGameplayEffect(GEffectEnum effect, bool instance)
{
    return instance ? LoadEffect(GAS::GEffectLib::Names().At(effect))->SharedInstance() : CopyOf(effect);
}

GameplayEffectPtr GetGameplayEffectCache(GEffectEnum type, float value)
{
    // The value enters the key as text, so two floats that print alike share one effect.
    const Key key("GetGameplayEffectCache [{0}]_[{1}]", Engine::EnumName(type), FloatText(value));
    return Cached(&Caches::GameplayEffectCache, key, [&] {
        auto effect = CopyOf(type);
        // Only the first modifier takes the value; further ones keep their authored magnitudes.
        effect->Modifiers.at(0).ModiferMagnitude = value;
        return effect;
    });
}

GameplayEffectPtr GetGameplayEffectDurationCache(GEffectEnum type, float duration)
{
    const Key key("GetGameplayEffectDurationValueCache [{0}]_[{1}]", Engine::EnumName(type), FloatText(duration));
    // The return type is spelled out because the branches return nullptr and a shared_ptr, from
    // which no common type can be deduced.
    return Cached(&Caches::GameplayEffectDurationValueCache, key, [&]() -> GameplayEffectPtr {
        auto effect = CopyOf(type);
        // An effect with another policy is refused with null, so callers must be ready for a null
        // result.
        if (effect->DurationPolicy != EffectsDurationPolicy::Duration) {
            Log::Error("[GasTools][GetGameplayEffectDurationCache] 错误DurationPolicy类型");
            return nullptr;
        }
        effect->Duration = duration;
        return effect;
    });
}

GameplayEffectPtr GetGameplayEffectDurationPeriodCache(GEffectEnum type, float duration, float interval, float value)
{
    const Key key("GetGameplayEffectDurationPeriodCache [{0}]_[{1}_{2}_{3}]", Engine::EnumName(type),
                  FloatText(duration), FloatText(interval), FloatText(value));
    return Cached(&Caches::GameplayEffectDPeriodValueCache, key, [&]() -> GameplayEffectPtr {
        auto effect = CopyOf(type);
        // PeriodExecution is tested here because the value is written through it below.
        if (effect->DurationPolicy != EffectsDurationPolicy::Duration || !effect->PeriodExecution) {
            Log::Error("[GasTools][GetGameplayEffectDurationPeriodCache] 错误类型或无间隔效果");
            return nullptr;
        }
        effect->Duration = duration;
        effect->Period = interval;
        // The value goes to the modifier of the periodic execution, not to the effect's own
        // modifiers.
        effect->PeriodExecution->Modifiers.at(0).ModiferMagnitude = value;
        return effect;
    });
}

// Role 2 with key "Attack" and isPrefix set gives "FAttack" in the fight set. Without isPrefix the
// key must already be the full short name.
GameplayEffectPtr GetEffectCustom(int role, std::string_view key, float value, bool isPrefix,
                                  std::string_view frontName)
{
    // The key holds the arguments as passed, not the joined name, so "Attack" with a prefix and
    // "FAttack" without one get separate entries.
    const Key cacheKey("GetFightEffectCustom [{0}]_[{1}]_[{2}]_[{3}]_[{4}]", role, key, FloatText(value),
                       Engine::BoolText(isPrefix), frontName);
    return Cached(&Caches::GameplayEffectCache, cacheKey, [&] {
        const std::string shortName = std::string(isPrefix ? GetAttPrefix(role) : "").append(key);
        return MakeCustom(GetASCName(role), shortName, value,
                          fmt::format("{0}_{1}_{2}", frontName, shortName, FloatText(value)));
    });
}

// Takes the full short name, such as "FAttack", as no prefix is added here.
GameplayEffectPtr GetFightEffectCustom(std::string_view key, float value)
{
    return Cached(&Caches::GameplayEffectCache, Key("GetFightEffectCustom [{0}]_[{1}]", key, FloatText(value)), [&] {
        return MakeCustom(AS_GFightAttribute::ClassName, key, value,
                          fmt::format("自定义_{0}_{1}", key, FloatText(value)));
    });
}

GameplayEffectPtr GetSignEffectCustom(std::string_view key)
{
    return Cached(&Caches::GameplayEffectCache, Key("GetSignEffectCustom [{}]", key), [&] {
        auto effect = CopyOf(NoParameterTemplate);
        // Only the name is replaced; whatever else the effect does comes from the template.
        effect->GameplayEffectName = key;
        return effect;
    });
}

GameplayEffectPtr GetShiWuEffectInfinite(std::string_view key, int count, bool isMinus)
{
    auto effect = MakeFood(InfiniteFoodTemplate, key);
    GameplayEffectModifier& stock = effect->Modifiers.front();
    // The count stays positive for a removal too, and only the operation tells the direction. With
    // 3 portions worth 10 each, the calculated food value is 30, or -30 with isMinus.
    stock.ModiferMagnitude = static_cast<float>(count);
    if (isMinus)
        stock.Operation = GEOperation::Minus;
    return effect;
}

GameplayEffectPtr GetShiWuEffectInstant(std::string_view key)
{
    // The number of portions is the one authored in the template, since only the attribute and the
    // value of one are filled in.
    return MakeFood(InstantFoodTemplate, key);
}

void RemoveGameplayEffectInstant(AbilitySystemComponent& asc, const GameplayEffectPtr& effect)
{
    if (!effect->IsInstantPolicy())
        Log::Error("[GasTools][RemoveGameplayEffectInstant] 请使用瞬时效果");

    const ScopedSpec spec(effect->CreateSpec());
    // Works on a copy, because the effect may be a cached one that other callers share.
    std::vector<GameplayEffectModifier> reversed = effect->Modifiers;
    for (GameplayEffectModifier& modifier : reversed) {
        // Calculated before the reversal: the food value reads the operations, and would be negated twice.
        modifier.ModiferMagnitude = modifier.CalculateMagnitude(*spec, modifier.ModiferMagnitude);
        // The magnitude is final by now; a calculation left in place would be run on its own
        // result.
        modifier.MMC = nullptr;
        // Add 5 becomes Minus 5 and the reverse. Modifiers with another operation keep it.
        if (modifier.Operation == GEOperation::Add)
            modifier.Operation = GEOperation::Minus;
        else if (modifier.Operation == GEOperation::Minus)
            modifier.Operation = GEOperation::Add;
    }
    // Set only after the loop, because GShiWuZhiBasedCalculation reads the first modifier from the
    // spec and needs the original operation and count there.
    spec->SetModifiers(std::move(reversed));
    asc.ApplyModFromInstantGameplayEffect(*spec);
}

// The order must match GetASCName: 0 is the game mode, 1 a building, 2 a fighter. Other roles give
// an empty text.
std::string_view GetAttPrefix(int role)
{
    constexpr std::array<std::string_view, 3> prefixes{"G", "B", "F"};
    // std::ssize is signed, so the comparison with an int role holds for negative numbers too. The
    // returned view refers to a literal, which outlives the local array.
    return role >= 0 && role < std::ssize(prefixes) ? prefixes[role] : "";
}

std::string_view GetASCName(int role)
{
    constexpr std::array names{AS_GameModeDefaultAttribute::ClassName, AS_GBuildAttribute::ClassName,
                               AS_GFightAttribute::ClassName};
    return role >= 0 && role < std::ssize(names) ? names[role] : "";
}

} // namespace Tools::GasTools
