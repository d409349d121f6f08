/*
 * Builds fighters with known numbers in a running game and lets them act, so that tests can
 * foretell damage exactly. Bodies come from the object pool and go back to it, which means that a
 * reference kept after PutBack may later show another fighter. Abilities are activated through the
 * fighter's releases, spells through the mode's own ability component.
 */
#include "gas/arena_fixture.h"

#include "config/config_manager.h"
#include "engine/assets/asset_store.h"
#include "game/mode/template_paths.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/game/ability_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;
using Manager::ObjectPoolManager;

ArenaFixture::Fighter& ArenaFixture::Make(FightPowerType side, Vec2 offset, std::string_view role,
                                          std::vector<std::string> equipment)
{
    SceneObject* body = ObjectPoolManager::Instance().GetObject(TemplatePaths::Character("FightDefault"));
    auto& fighter = Mode().AddCharacter(body->RequireComponent<Fighter>());
    fighter.SetInfo(Manager::GameTables().TBFightRoleInfo[role], std::move(equipment));
    fighter.SetPower(side);
    fighter.SetPosition(At(offset));

    AS_GFightAttribute& numbers = *fighter.Attribute;
    // Shifts the base by what the current value lacks, so that bonuses from role and equipment are
    // evened out. With a base of 100 and a bonus of 20, asking for 10 gives 100 + 10 - 120 = -10,
    // and -10 + 20 = 10.
    const auto bringTo = [](AttributeBase& attribute, float value) {
        attribute.SetBaseValue(attribute.BaseValue() + value - attribute.CurrentValue());
    };
    bringTo(numbers.FBloodMax, FullHealth);
    bringTo(numbers.FBlood, FullHealth);
    bringTo(numbers.FAttack, 10);
    bringTo(numbers.FASpeed, 100);
    bringTo(numbers.FMitigation, 0);
    bringTo(numbers.FBlocking, 0);
    return fighter;
}

float ArenaFixture::Lost(const Fighter& fighter)
{
    return FullHealth - fighter.Attribute->FBlood.CurrentValue();
}

void ArenaFixture::PutBack(Fighter& fighter)
{
    ObjectPoolManager::Instance().ReleaseObject(fighter.Node());
}

ArenaFixture::Spec ArenaFixture::Use(Fighter& fighter, std::string_view ability, Fighter* target)
{
    // The mode's registry learns of new fighters in its late step.
    Step();
    fighter.CAbilityRelease().CTarget().AddTarget(target);
    const Spec spec = fighter.CAbilityRelease().Releases.At(ability)->Ability;
    EXPECT_TRUE(spec->TryActivateAbility()) << ability;
    return spec;
}

void ArenaFixture::Cast(std::string_view spell, std::any confirmed, std::vector<float> values)
{
    const cfg::data::TAbilityInfo& row = Manager::GameTables().TBAbilityInfo[spell];
    // The cache holds differences from the row, not values: 30 in place of 100 is stored as -70.
    // Assigning an empty list first drops the changes of an earlier cast. Cache and UserData are
    // filled before the activation, which may already read them.
    auto& changes = Mode().AbilityValueCache[spell] = {};
    for (int i = 0; i < std::ssize(values); ++i)
        changes.push_back({row.Key, i, values[i] - row.Values.at(i)});

    const Spec spec =
        Mode().ASC->GrantAbility(Engine::Assets().Load<AbilityAsset>(GAbilityLib::AbilityMap().At(spell).AssetPath));
    spec->UserData[Tools::GasTools::AbilityInfoKey] = &row;
    spec->UserData[Tools::GasTools::SkillConfirmKey] = std::move(confirmed);
    EXPECT_TRUE(spec->TryActivateAbility());
}

int ArenaFixture::Showing(std::string_view name)
{
    const auto pooled = Mode().Node().GetComponentsInChildren<Manager::ObjectPoolInfo>();
    // The text may stand anywhere in the key, so "Bullet" also counts a "GongJianBullet".
    return static_cast<int>(
        std::ranges::count_if(pooled, [&](const auto* info) { return Engine::Contains(info->Key, name); }));
}
