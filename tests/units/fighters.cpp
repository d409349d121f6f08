/*
 * Supplies the unit tests with fighters: takes a pooled body and dresses it for a role, lowers
 * health through the base attribute, and swaps the behaviour tree for one given as YAML text.
 */
#include "units/fighters.h"

#include "config/config_manager.h"
#include "config/tables.h"
#include "engine/assets/asset_store.h"
#include "engine/behavior/behavior_tree.h"
#include "game/mode/template_paths.h"

FightCharacterDefault& MakeFighter(std::string_view role, std::vector<std::string> equipment, FightPowerType side,
                                   Vec2 position)
{
    SceneObject* body = Manager::ObjectPoolManager::Instance().GetObject(TemplatePaths::Character("FightDefault"));
    auto& fighter = body->RequireComponent<FightCharacterDefault>();
    fighter.SetInfo(Manager::GameTables().TBFightRoleInfo[role], std::move(equipment));
    fighter.SetPower(side);
    fighter.SetPosition({position, 0});
    return fighter;
}

void Wound(FightCharacterBase& fighter, float health)
{
    // Counts down from the current value, so one wound adds to the last.
    fighter.Attribute->SetBaseFBlood(HealthOf(fighter) - health);
}

void RunTree(FightCharacterDefault& fighter, const std::string& root)
{
    // The name comes from a hash of the text, so equal roots share one asset address within a run.
    fighter.Ai = "Test" + std::to_string(std::hash<std::string>()(root));
    Engine::Assets().ProvideYaml(Engine::BehaviorTreeAsset::AddressOf(fighter.Ai),
                                 "{class: BehaviorTreeAsset, Root: " + root + "}");
    fighter.FightAIEnable();
}
