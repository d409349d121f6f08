/*
 * Gathers stateless helpers for week arithmetic, building costs, technology conditions, enemies
 * and player messages. Much of it reads the config tables or asks the current default mode for its
 * save, and the cost checks and Toast also work when no mode is running. Enemy numbers are built
 * from shared pieces: EnemyGenerate hands the row's own share to a pooled fighter, while
 * GetAttributeInfo sums row, role and equipment for the text that OpenLevelMessageBox shows. Both
 * take the wave's extra health from the battle stage procedure.
 */
#include "game/mode/game_tools.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timing/tween_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/buildings/g_build_block_info.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/anim_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/template_paths.h"
#include "game/units/fight_character_default.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"

namespace GameTools {
namespace {

/// The template that all ordinary buildings share; the row names the component to add to it.
constexpr std::string_view GenericBuildingTemplate = "GBuildBlockBuilderBuild";
constexpr float SecondsBetweenTips = 0.5f;
constexpr int LevelBoxFontSize = 16;

// Splits at the first colon only, so "Stage: 3" gives {"Stage", "3"} and later colons stay in the
// value. Without a colon the whole text becomes the kind and the value is empty.
TechUnlock ParseCondition(std::string_view condition)
{
    const std::size_t colon = condition.find(':');
    const std::string_view value = colon == std::string_view::npos ? "" : condition.substr(colon + 1);
    return {std::string(Engine::Trim(condition.substr(0, colon))), std::string(Engine::Trim(value))};
}

// Works on enemy, role and equipment rows alike. Movement speed is left out, so equipment adds
// none; callers take it from the enemy and the role themselves.
void AddCombatValues(GAS::GFightAttribute& sum, const auto& row)
{
    sum.Attack += row.Attack;
    sum.Blood += row.Blood;
    sum.ASpeed += row.ASpeed;
    sum.Mitigation += row.Mitigation;
}

GAS::GFightAttribute OwnAttributes(const cfg::data::Enemy& enemy)
{
    GAS::GFightAttribute own{.MoveSpeed = enemy.MoveSpeed};
    AddCombatValues(own, enemy);
    return own;
}

// `bloodIncrease` is a fraction: 200 health at 0.5 is shown as 300. The attack interval is 100 /
// ASpeed, so a speed of 200 reads as 0.5 seconds.
std::string DescribeEnemies(const cfg::Bean::EnemyCreate& group, float bloodIncrease)
{
    using Engine::FloatText;
    const cfg::data::Enemy& enemy = Manager::GameTables().TBEnemy[group.Key];
    const GAS::GFightAttribute values = GetAttributeInfo(enemy);
    return fmt::format("{}x{}(攻击{},攻击间隔:{}s,血量{},减伤{}%)", group.Number, enemy.Name, FloatText(values.Attack),
                       Engine::TrimmedText(100 / values.ASpeed), Engine::RoundToInt(values.Blood * (1 + bloodIncrease)),
                       FloatText(values.Mitigation));
}

} // namespace

// Whole weeks passed, plus one: second 59 is still week 1, second 60 begins week 2.
int TimeToWeekly(float seconds)
{
    return Engine::ToInt(seconds) / WeeklyTime + 1;
}

// Counts from 0, unlike TimeToWeekly: 90 seconds give 1.5 here and week 2 there.
float TimeToWeeklyFloat(float seconds)
{
    return seconds / WeeklyTime;
}

// The division is done in float, so 5 every 20 seconds comes to 60 / 20 * 5 = 15.
int CoverWeeklyValue(int value, float seconds)
{
    return Engine::ToInt(WeeklyTime / seconds * static_cast<float>(value));
}

SceneObject& Instantiate(std::string_view address, SceneObject* parent)
{
    const auto source = Manager::AssetManager::Instance().LoadAsset<Engine::Template>(address);
    if (!source)
        throw Engine::DataError(fmt::format("there is no template at {}", address));
    return source->Instantiate(parent);
}

GBuildBlockAchieve* ToGBuildBlockAchieve(const cfg::data::Build& build, SceneObject* parent)
{
    SceneObject& object = Instantiate(TemplatePaths::Block(build.Prefab), parent);
    if (build.Prefab == GenericBuildingTemplate)
        object.RequireComponent<GBuildBlockInfo>().Bind(build);
    // Looked up only after Bind, since on the shared template the building component comes from
    // the row.
    auto* achieve = object.GetComponent<GBuildBlockAchieve>();
    if (!achieve) {
        // Nobody could reach it to take it away again.
        object.Destroy();
        return nullptr;
    }
    achieve->SetInfo(&build);
    return achieve;
}

const Resources& GetCost(const cfg::data::Build& build)
{
    const GameModeDefault* mode = GameModeDefault::Current();
    return mode && mode->Save ? CountryHelper::GetBuildCostList(build, mode->Save->GetCountry()) : build.Cost;
}

// A building with an empty cost list passes the check outside a game.
bool IsAmpleResource(const cfg::data::Build& build)
{
    GameModeDefault* mode = GameModeDefault::Current();
    if (mode && mode->Save)
        return mode->Save->IsMinsResources(GetCost(build));
    // Outside a game there is no stock at all.
    return std::ranges::all_of(GetCost(build), [](const auto& need) { return need.Value <= 0; });
}

// Works on a copy and keeps every entry, even one that falls to 0: 50 percent of 7 gives 3, and of
// 1 gives 0.
Resources Ratio(const Resources& resources, float ratio)
{
    Resources scaled = resources;
    for (auto& resource : scaled)
        resource.Value = Engine::FloorToInt(ratio / 100 * static_cast<float>(resource.Value));
    return scaled;
}

void AddResourceInTips(const Resources& resources, Vec3 position)
{
    const Handle<GameModeDefault> mode = GameModeDefault::Running();
    // The whole amount is in stock before the first tip appears, so the tips are display only.
    mode->Save->AddResources(resources);
    float delay = 0;
    for (const auto& resource : resources) {
        // The lambda copies the resource because the list may be gone when the call comes. The
        // delays run 0, 0.5, 1 and so on, and the calls are tied to the mode's current life.
        Tools::TweenTools::DelayedCallError(mode->CurrentLife(), delay, [mode, position, resource] {
            Tools::AnimTools::ShowResourceTip(*mode->EffectRoot, position, resource.Key, resource.Value, true);
        });
        delay += SecondsBetweenTips;
    }
}

// Semicolons separate alternatives and commas the conditions within one: "Tech:a,Stage:3;Tech:b"
// gives two groups, the first with two conditions.
std::vector<std::vector<TechUnlock>> GetTechUnlocks(const cfg::data::Techs& tech)
{
    std::vector<std::vector<TechUnlock>> groups;
    for (const std::string& alternative : Engine::Split(tech.Unlock, ";")) {
        std::vector<TechUnlock> group;
        for (const std::string& condition : Engine::Split(alternative, ",")) {
            if (!Engine::Trim(condition).empty())
                group.push_back(ParseCondition(condition));
        }
        // A group without conditions would count as fulfilled, so a stray or trailing semicolon
        // must not add one.
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

Engine::LayerMask ToMask(const std::vector<FightMaskType>& kinds, FightPowerType side)
{
    return FightLayers::MaskOf(side, kinds);
}

Engine::LayerMask ToMask(FightPowerType side)
{
    return FightLayers::MaskOf(side);
}

// The mode must have a save, whose level index selects the health increase. An effect name in the
// role row has to match an enumerator of GEffectEnum.
FightCharacterDefault& EnemyGenerate(GameModeDefault& mode, const cfg::data::Enemy& enemy)
{
    SceneObject* body = Manager::ObjectPoolManager::Instance().GetObject(TemplatePaths::Character("FightDefault"));
    if (!body)
        throw Engine::DataError("the fighters' template is missing");
    auto& fighter = mode.AddCharacter(body->RequireComponent<FightCharacterDefault>());

    const cfg::data::FightRoleInfo& role = Manager::GameTables().TBFightRoleInfo[enemy.RoleId];
    // Only the enemy row's own share; role and equipment reach SetInfo as separate arguments.
    GAS::GFightAttribute extra = OwnAttributes(enemy);
    extra.BloodIncreasePct = mode.GetProcedure<DBattleStageProcedure>().GetELevelBloodPct(mode.Save->GetLevelIndex());
    fighter.SetInfo(role, enemy.Equips, extra, &enemy.WeaponExtra);
    fighter.KillDrops = enemy.KillDrop;
    // Kept by address, so the row must outlive the fighter.
    fighter.EnemyInfo = &enemy;

    for (const std::string& name : role.Ges)
        fighter.ASC->ApplyGameplayEffectToSelf(
            Tools::GasTools::GetGameplayEffect(Engine::ParseEnum<GAS::GEffectEnum>(name)));
    return fighter;
}

// Equipment listed twice counts twice: attack 5 with a role of 10 and two items of 3 gives 21. The
// wave's health increase is not included.
GAS::GFightAttribute GetAttributeInfo(const cfg::data::Enemy& enemy)
{
    const cfg::Tables& tables = Manager::GameTables();
    const cfg::data::FightRoleInfo& role = tables.TBFightRoleInfo[enemy.RoleId];
    GAS::GFightAttribute sum = OwnAttributes(enemy);
    AddCombatValues(sum, role);
    sum.MoveSpeed += role.MoveSpeed;
    for (const std::string& equip : enemy.Equips)
        AddCombatValues(sum, tables.TBEquipAttributeInfo[equip]);
    return sum;
}

// With no mode running the toast is shown.
void Toast(const std::string& text)
{
    const GameModeDefault* mode = GameModeDefault::Current();
    if (!mode || !mode->Info.IsMainUI)
        UI::Toast(text);
}

// Needs a running default mode, as the health increase is asked of its procedure.
void OpenLevelMessageBox(const cfg::data::Levels& level, std::optional<int> wave, std::optional<int> showTime,
                         std::optional<int> endlessRound)
{
    // Waves are numbered from 1 for the player, while the health increase is looked up by an index
    // from 0, hence the `number - 1` below.
    const int number = wave.value_or(level.WaveInfo.Wave);
    const float bloodIncrease =
        GameModeDefault::Running().GetProcedure<DBattleStageProcedure>().GetELevelBloodPct(number - 1);

    std::vector<std::string> enemies;
    for (const auto& group : level.WaveInfo.Create)
        enemies.push_back(DescribeEnemies(group, bloodIncrease));

    // The time is in seconds, so 120 is announced as week 3.
    std::string text =
        fmt::format("到达时间：第{}周\n", TimeToWeekly(static_cast<float>(showTime.value_or(level.ShowTime))));
    text += "敌人组成：" + Engine::Join(enemies, "，");
    if (!enemies.empty())
        text += "\n";
    text += "推荐装备：" + level.RecEquipDes + "\n";
    text += "注意：生产装备的建筑需要建设在军营旁，该军营内士兵才会取用。\n";
    // Left out when the round is absent or 0. The fraction becomes a percentage here: 0.25 is
    // shown as 25.
    if (endlessRound.value_or(0) > 0)
        text += fmt::format("当前为无尽第{}波，敌人的生命值已经增加{}%。", *endlessRound,
                            Engine::RoundToInt(bloodIncrease * 100));

    UI::GetUI<UI::Panels::MessageBoxPanel>()
        .Refresh(fmt::format("第{}波", number), text, std::nullopt, {}, "", {}, {.IsShowRightTopClose = true},
                 LevelBoxFontSize)
        .Show();
}

} // namespace GameTools
