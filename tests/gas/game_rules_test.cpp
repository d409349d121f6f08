/*
 * Checks the game's own rules against its real assets and tables: that the name libraries match
 * them, how damage and dodging are worked out, how cached effect copies are shared, and how custom
 * and food effects change the numbers. Components are made from presets on plain scene objects,
 * without fighters or an arena. A test sets or reads their attribute sets directly and calls the
 * static helpers in between. Init methods put attributes at known values first, so the expected
 * results can be worked out by hand.
 */
#include "app/classes.h"
#include "config/config_manager.h"
#include "foundation/asset_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "gas/game/ability_lib.h"
#include "gas/game/attr_lib.h"
#include "gas/game/attr_set_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/fight_utility.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/gas_fixture.h"

#include <set>

using namespace GAS::Runtime;
using namespace Tools;
using GAS::GEffectEnum;

namespace {

/// The game's rules and assets on bare components.
struct GameRules : EngineFixture {
    // Runs anew for each test, as googletest builds a fresh fixture object every time. The classes
    // are registered before the configuration is set up and before a test loads its presets.
    GameRules()
    {
        RegisterGameClasses();
        Manager::ConfigManager::Instance().Initialized();
    }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view address)
    {
        return Manager::AssetManager::Instance().LoadAsset<T>(address);
    }

    static AbilitySystemComponent& Make(const std::string& preset)
    {
        auto& asc = SceneObject::Create(preset).AddComponent<AbilitySystemComponent>();
        InitWithPreset(asc, 1,
                       Load<AbilitySystemComponentPreset>(GasAsset::AddressOf("AbilitySystemComponentLib/" + preset)));
        return asc;
    }

    // Dereferences the set without a check, so the component must come from a preset that has it,
    // such as GFight. The set can be changed even through a const component.
    static AS_GFightAttribute& Fight(const AbilitySystemComponent& asc) { return *asc.AttrSet<AS_GFightAttribute>(); }
};

TEST_F(GameRules, TheLibrariesAgreeWithTheSetsTheAssetsAndTheTables)
{
    // Short names go into a set, so an attribute declared in several attribute sets counts once.
    // The comparison fails both for a name the library lacks and for one that no set declares.
    std::set<std::string> declared;
    for (const std::string& fullName : GAttrSetLib::AttributeFullNames())
        declared.insert(AttributeKey(fullName).ShortName());
    EXPECT_EQ(declared, std::set<std::string>(GAttrLib::AttributeNames.begin(), GAttrLib::AttributeNames.end()));

    const auto expectKnown = [](const GameplayTagSet& tags) {
        for (const GameplayTag& tag : tags.Tags)
            EXPECT_TRUE(GTagLib::TagMap().Contains(tag.Name())) << tag.Name();
    };
    // Walks the enum itself, so a new member is covered at once and needs an asset that loads.
    for (const auto& [name, member] : Engine::EnumMembers<GEffectEnum>) {
        const auto effect = GasTools::GetGameplayEffect(member);
        expectKnown(effect->TagContainer.GrantedTags);
        expectKnown(effect->TagContainer.ApplicationImmunityTags);
    }

    AbilitySystemComponent& fighter = Make("GFight");
    // The key in the map, the name inside the asset and the row in the table have to be the same.
    // Granting is asserted, not just expected, because the spec is dereferenced right after.
    for (const auto& [name, info] : GAbilityLib::AbilityMap()) {
        const auto spec = fighter.GrantAbility(Load<AbilityAsset>(info.AssetPath));
        ASSERT_TRUE(spec) << name;
        EXPECT_EQ(spec->Ability->Name, name);
        EXPECT_EQ(Manager::GameTables().TBAbilityInfo[name].Ability, name);
        expectKnown(spec->Ability->Tag.ActivationOwnedTag);
        expectKnown(spec->Ability->Tag.ActivationBlockedTags);
    }
}

TEST_F(GameRules, DamageIsFlooredAndAtLeastOne)
{
    AbilitySystemComponent& attacker = Make("GFight");
    AbilitySystemComponent& caster = Make("GameModeDefault");
    AbilitySystemComponent& target = Make("GFight");
    Fight(attacker).InitFAttack(20);
    // An attack of 20 raised by 50 percent makes 30, the normal damage at zero mitigation.
    Fight(attacker).InitFAttackPct(50);

    // Before mitigation the damages are 30, then 50 raised by 20 percent to 60, and 10. At 25
    // mitigation they become 22.5, 45 and 7.5, floored to 22, 45 and 7. Negative mitigation adds
    // damage: at -50 the 30 becomes 45. From 100 upwards nothing or less would be left, and the
    // minimum of 1 applies.
    const struct {
        float Mitigation, Normal, Skill, Base;
    } cases[] = {{25, 22, 45, 7}, {0, 30, 60, 10}, {-50, 45, 90, 15}, {100, 1, 1, 1}, {250, 1, 1, 1}};
    for (const auto& [mitigation, normal, skill, base] : cases) {
        Fight(target).InitFMitigation(mitigation);
        Fight(target).InitFBlood(500);
        EXPECT_EQ(FightUtility::OnNormalDamage(attacker, target, 100, {}), normal);
        EXPECT_EQ(FightUtility::OnUserSkillDamage(caster, target, 50, 20, {}), skill);
        EXPECT_EQ(FightUtility::OnBaseDamage(caster, target, 10, {}), base);
        // Blood starts each row at 500 and loses what the three calls returned, for example 22 +
        // 45 + 7 = 74, leaving 426.
        EXPECT_EQ(Fight(target).FBlood.CurrentValue(), 500 - normal - skill - base);
    }
}

TEST_F(GameRules, DodgeAddsTheChanceOfEachExactAttackTag)
{
    AbilitySystemComponent& attacker = Make("GFight");
    AbilitySystemComponent& target = Make("GFight");
    Fight(target).InitFDodge(10);
    Fight(target).InitFDodgeRemote(15);
    Fight(target).InitFDodgeMelee(40);

    int dodges = 0;
    int hits = 0;
    Event::Bus().AddListener<Event::Fight_OnNormalDamage_Dodge>([&](const auto&) { ++dodges; });
    Event::Bus().AddListener<Event::Fight_OnNormalDamage_Damage>([&](const auto&) { ++hits; });

    const GameplayTag& ranged = GTagLib::Fight_攻击类型_远程攻击();
    const GameplayTag& melee = GTagLib::Fight_攻击类型_近战攻击();
    // The general chance of 10 applies throughout. The parent tag alone adds neither 15 nor 40,
    // while carrying both child tags adds both: 10 + 15 + 40 = 65.
    const std::pair<GameplayTagSet, int> cases[] = {
        {{GTagLib::Fight_攻击类型()}, 10}, {{ranged}, 25}, {{melee}, 50}, {{ranged, melee}, 65}};
    for (const auto& [tags, percent] : cases) {
        dodges = hits = 0;
        Fight(target).InitFBlood(0);
        for (int i = 0; i < 2000; ++i)
            FightUtility::OnBaseDamage(attacker, target, 1, tags);
        // With 2000 tries, one percent is 20 dodges. At 50 percent the standard deviation is about
        // 22, so a margin of 70 is roughly three deviations.
        EXPECT_NEAR(dodges, percent * 20, 70);
        EXPECT_EQ(dodges + hits, 2000);
        // Each hit takes 1, and blood starts at 0, so it goes below zero by the number of hits.
        EXPECT_EQ(Fight(target).FBlood.CurrentValue(), -hits);
    }
}

TEST_F(GameRules, CachedCopiesAreSharedByKeyAndLeaveTheirAssetsAlone)
{
    // The amount is part of the key: asking again with 5 gives the same object, asking with 6
    // another. The asset behind them keeps its magnitude of 1.
    const auto five = GasTools::GetGameplayEffectCache(GEffectEnum::GE_扣除血量, 5);
    EXPECT_EQ(GasTools::GetGameplayEffectCache(GEffectEnum::GE_扣除血量, 5), five);
    EXPECT_NE(GasTools::GetGameplayEffectCache(GEffectEnum::GE_扣除血量, 6), five);
    EXPECT_EQ(GasTools::GetGameplayEffect(GEffectEnum::GE_扣除血量)->Modifiers[0].ModiferMagnitude, 1);

    const auto slow = GasTools::GetGameplayEffectDurationPeriodCache(GEffectEnum::GE_治疗_治疗效果, 5, 1, 3);
    // Differs from the call before in the last number alone. The effect run at each period must
    // therefore be a copy of its own too, or the 9 would overwrite the 3 in slow.
    GasTools::GetGameplayEffectDurationPeriodCache(GEffectEnum::GE_治疗_治疗效果, 5, 1, 9);
    EXPECT_EQ(slow->PeriodExecution->Modifiers[0].ModiferMagnitude, 3);

    ExpectError("错误DurationPolicy类型");
    ExpectError("错误类型或无间隔效果");
    // An effect of an unsuitable kind gives an error and a null result instead of a copy, so
    // callers have to check.
    EXPECT_FALSE(GasTools::GetGameplayEffectDurationCache(GEffectEnum::GE_角色无敌, 1));
    EXPECT_FALSE(GasTools::GetGameplayEffectDurationPeriodCache(GEffectEnum::GE_雷击_击中效果, 1, 1, 1));
}

TEST_F(GameRules, CustomEffectsAddUpWithinTheAttributesBounds)
{
    AbilitySystemComponent& mode = Make("GameModeDefault");
    AbilitySystemComponent& building = Make("GBuild");
    const auto& numbers = *mode.AttrSet<AS_GameModeDefaultAttribute>();

    const auto residents = GasTools::GetEffectCustom(0, "GJuMin", 12, false, "自定义");
    // The name is put together from the label, the attribute and the amount.
    EXPECT_EQ(residents->GameplayEffectName, "自定义_GJuMin_12");
    mode.ApplyGameplayEffectToSelf(residents);
    mode.ApplyGameplayEffectToSelf(residents);
    EXPECT_EQ(numbers.GJuMin.CurrentValue(), 24);
    // With the flag set, the short name gets the prefix of its attribute set: JuMin becomes GJuMin
    // here, and JuMinMax becomes BJuMinMax for the building below. The sum of 24 - 99 = -75 is
    // held at the lower bound of 0, and 999 is cut to 360.
    mode.ApplyGameplayEffectToSelf(GasTools::GetEffectCustom(0, "JuMin", -99, true, "瘟疫"));
    mode.ApplyGameplayEffectToSelf(GasTools::GetEffectCustom(0, "ShiChangJuMinUpdateXiaoLv", 999, true, "市场"));
    EXPECT_EQ(numbers.GJuMin.CurrentValue(), 0);
    EXPECT_EQ(numbers.GShiChangJuMinUpdateXiaoLv.CurrentValue(), 360);

    // A fraction must survive as it is, without rounding.
    building.ApplyGameplayEffectToSelf(GasTools::GetEffectCustom(1, "JuMinMax", 0.5f, true, "民宅"));
    EXPECT_EQ(building.GetAttributeCurrentValue("AS_GBuildAttribute", "BJuMinMax"), 0.5f);
}

TEST_F(GameRules, FoodEffectsMoveStockAndFoodValueTogether)
{
    AbilitySystemComponent& mode = Make("GameModeDefault");
    const auto& numbers = *mode.AttrSet<AS_GameModeDefaultAttribute>();
    // The food value of one unit comes from the table, so the test holds when the table is
    // rebalanced.
    const int portion = Manager::GameTables().TBShiWuValues["Rou"].Value;

    mode.ApplyGameplayEffectToSelf(GasTools::GetShiWuEffectInfinite("Rou", 5));
    // The last argument turns the 3 into a deduction, so the stock is 5 - 3 = 2 and the food value
    // follows. Removing this effect brings back all 5 portions.
    const auto eaten = mode.ApplyGameplayEffectToSelf(GasTools::GetShiWuEffectInfinite("Rou", 3, true));
    EXPECT_EQ(numbers.GRou.CurrentValue(), 2);
    EXPECT_EQ(numbers.GShiWuZhi.CurrentValue(), 2 * portion);
    eaten->RemoveSelf();
    EXPECT_EQ(numbers.GShiWuZhi.CurrentValue(), 5 * portion);

    // An instant effect changes base values and leaves no spec to remove, so it has to be undone
    // by RemoveGameplayEffectInstant. The 5 portions still standing do not show in the base values
    // read here.
    const auto gift = GasTools::GetShiWuEffectInstant("Rou");
    mode.ApplyGameplayEffectToSelf(gift);
    EXPECT_EQ(numbers.GShiWuZhi.BaseValue(), portion);
    GasTools::RemoveGameplayEffectInstant(mode, gift);
    EXPECT_EQ(numbers.GRou.BaseValue(), 0);
    EXPECT_EQ(numbers.GShiWuZhi.BaseValue(), 0);
}

} // namespace
