/*
 * Runs two boss skills: one throws a boulder that smashes a city building, the other summons
 * enemies behind the farthest foe. The throw chooses its building in OnStart and launches in
 * OnExecute, where a failed launch cancels the ability. Its landing happens later, in a callback
 * of the flight, so the callbacks carry their own copies of what they need. The summoning is done
 * within one OnExecute call and takes its numbers from the ability's values.
 */
#include "gas/game/tasks/boss_tasks.h"

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/paths/path_finder.h"
#include "engine/tween/tween.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tags.h"
#include "game/mode/game_tools.h"
#include "game/units/fight_character_default.h"
#include "game/units/move_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/abilities/ability_spec.h"

using namespace GAS::TaskSupport;

namespace {

/// Houses, wheat fields, farmhouses, construction workshops, post stations and yurts go last.
bool IsSpared(const GBuildBlockBase* building)
{
    constexpr std::array<std::string_view, 6> keys{"101", "121", "151", "153", "1206", "1401"};
    return std::ranges::count(keys, building->Info->Key) > 0;
}

void Smash(GBuildBlockAchieve& building)
{
    GameModeDefault& mode = GameModeDefault::Running();
    const cfg::data::Build& info = *building.Info;
    // Read before the removal, since the building's node may be gone afterwards.
    const Vec3 position = building.Node().Position();
    // When the removal is refused there is neither a message nor a refund.
    if (!mode.RemoveBuild(building, true, mode.HasGTig(GTigsEnum::自动维修)))
        return;
    GameTools::Toast("Boss哥布林王已砸毁" + info.Name);
    GameTools::AddResourceInTips(GameTools::Ratio(info.Cost, mode.Attribute().GWChaiChuCaiLiao.CurrentValue()),
                                 position);
}

/// Among the archers, infantry and cavalry; null when there are none.
const FightCharacterBase* FarthestFoe(const GameModeDefault& mode, const FightCharacterBase& boss)
{
    constexpr std::array kinds{FightMaskType::GongBing, FightMaskType::BuBing, FightMaskType::QiBing};
    const FightCharacterBase* farthest = nullptr;
    // Starts at the lowest float, so the first foe visited is taken whatever its distance.
    float farthestDistance = std::numeric_limits<float>::lowest();
    mode.ForEachFightLockByLayerMask(FightLayers::MaskOf(boss.GetFoePower(), kinds), [&](FightCharacterBase& foe) {
        const float distance = glm::distance(boss.GetPosition(), foe.GetPosition());
        // On equal distances the foe visited first is kept.
        if (distance > farthestDistance) {
            farthest = &foe;
            farthestDistance = distance;
        }
        return false;
    });
    return farthest;
}

Vec3 Behind(const FightCharacterBase& fighter, float distance)
{
    // A fighter without a move component counts as facing left. At x 10 with distance 2, one
    // facing right gives x 8, the others x 12.
    const bool facesRight = fighter.CMove() && fighter.CMove()->MTowards == CMoveComponent::MoveTowards::Right;
    return fighter.GetPosition() + Vec3(facesRight ? -distance : distance, 0, 0);
}

} // namespace

void IT_GeBuLingWang_DiuJuShi::OnStart()
{
    GameModeDefault::Buildings candidates = GameModeDefault::Running().GetCityBuilds();
    // Spared buildings are dropped only while another kind is left. If the city has nothing else,
    // they become the candidates after all.
    if (!std::ranges::all_of(candidates, IsSpared))
        std::erase_if(candidates, IsSpared);
    // With no buildings nothing is chosen here, and TryThrow fails on an empty handle.
    if (!candidates.empty())
        build = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

void IT_GeBuLingWang_DiuJuShi::OnExecute()
{
    if (!TryThrow())
        Spec().TryCancelAbility();
}

bool IT_GeBuLingWang_DiuJuShi::TryThrow() const
{
    const FightCharacterBase* boss = FighterOf(*this);
    // The building was picked in OnStart and may have gone since, so the handle is tested again.
    if (!build || !boss)
        return false;
    const Vec3 start =
        boss->GetPosition() + (ApplyStartOffsetDirection ? FacingOffset(*boss, StartOffset) : StartOffset);
    // The landing point is fixed at launch.
    const Vec3 end = build->Node().Position() + EndOffset;
    const LifeHandle<SceneObject> boulder = TakeBullet(Resource, start, 0.4f);
    if (!boulder)
        return false;

    // Measured over the ground, without the difference in height, and used for both the arc and
    // the duration.
    const float distance = glm::length(Vec2(start.x - end.x, start.z - end.z));
    // Captures by value because it runs after this function has returned. The arc grows with the
    // throw: distance 10 and BaseHeight 0.3 give a height of 3.
    const auto place = [=, height = distance * BaseHeight](float t) {
        if (boulder)
            PlaceOnArc(*boulder, start, end, height, t);
    };
    // The boulder goes back even if the building has vanished; smashing needs one that still
    // exists and is a GBuildBlockAchieve.
    const auto land = [boulder, aimedAt = build] {
        PutBack(boulder);
        if (auto* building = aimedAt.As<GBuildBlockAchieve>())
            Smash(*building);
    };
    // Distance 10 at speed 5 gives a duration of 2. The lower bound keeps a speed of zero from
    // dividing by zero.
    StartFlight(distance / std::max(Speed, 0.01f), place).OnComplete(land);
    return true;
}

void IT_KuLouWang_ZhaoHuan::OnExecute()
{
    const FightCharacterBase* boss = FighterOf(*this);
    // A boss killed before this point summons nobody.
    if (!boss || boss->IsKilled())
        return;
    GameModeDefault& mode = GameModeDefault::Running();
    const std::vector<float> values = ValuesOf(*this);
    const float radius = values.at(RadiusIndex);

    const FightCharacterBase* farthest = FarthestFoe(mode, *boss);
    // The extra 0.4 puts the first centre slightly more than one radius behind the foe. Without a
    // foe the summoning starts around the boss.
    Vec3 spot = farthest ? Behind(*farthest, radius + 0.4f) : boss->GetPosition();
    for (int summoned = 0; summoned < Engine::ToInt(values.at(CountIndex)); ++summoned) {
        // Each spot is the centre for the next.
        spot = mode.AStar->Grid.GetNearest(spot + Engine::Random::InsideUnitSphere() * radius);
        // The ability's values are floats, so the enemy's number is turned into text to serve as
        // the table key.
        const cfg::data::Enemy& row = Manager::GameTables().TBEnemy[Engine::FloatText(values.at(EnemyIndex))];
        FightCharacterDefault& enemy = GameTools::EnemyGenerate(mode, row);
        enemy.SetPosition(spot);
        // The smoke is centred one SizeRange above the spot and is twice that in size, so it
        // scales with the enemy.
        TakeEffect(EnemySmokeEffect, spot + Vec3(0, enemy.SizeRange, 0), enemy.SizeRange * 2);

        enemy.IsFollowFormation = false;
        mode.AddFightCharacter(*mode.GetCampInfo(boss->Power), enemy, false);
        enemy.SetPower(boss->Power);
        // The AI starts last, once the enemy has its place, its camp and the boss's side.
        enemy.FightAIEnable();
    }
}
