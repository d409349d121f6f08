/*
 * Keeps track of who is fighting and answers questions about them by layer or side. OnFightStart
 * gathers the fighters already in the scene into FightCache, events then add and remove them, and
 * OnFightUpdate sorts the cache into per-layer lists. Counts, nearest-fighter searches and side
 * distances read those lists, so they reflect the last update and find nobody before the first
 * one. Other methods derive battle positions from the city wall, add fighters to camp formations,
 * and keep unlocked roles and tag actions.
 */
#include "config/config_manager.h"
#include "engine/core/random.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "game/units/formation/camp_info.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

namespace Game::Modes::Default {
namespace {

using Engine::LayerMask;
using Engine::Layers;

constexpr int PlayerRoleGroup = 1;

bool IsLockable(const FightCharacterBase& fight)
{
    // A fighter without an ASC cannot carry the forbidding tag, so it counts as lockable.
    return !fight.ASC || !fight.ASC->HasTag(GAS::Runtime::GTagLib::Fight_禁止锁定());
}

/// Calls `visit` with the index of each layer of the mask, from the lowest.
void ForEachLayer(LayerMask mask, auto visit)
{
    // mask & (mask - 1) drops the lowest set bit: 0b10100 visits layer 2, becomes 0b10000, visits
    // layer 4 and ends at 0.
    for (; mask != 0; mask &= mask - 1)
        visit(std::countr_zero(mask));
}

} // namespace

void GameModeDefault::OnFightStart()
{
    PlayerCampInfo->RootFormation->Anchor = General::Formation::AnchorPoint::Right;
    EnemyCampInfo->RootFormation->Anchor = General::Formation::AnchorPoint::Left;

    FightCache.clear();
    for (const auto& parent : {RoleNode, BuildBlock})
        std::ranges::copy(parent->GetComponentsInChildren<FightCharacterBase>(), std::back_inserter(FightCache));
    Event::Bus().AddListener<Event::FightCStartEvent>({this, &GameModeDefault::OnFightCStartEvent});
    Event::Bus().AddListener<Event::FightCDestroyEvent>({this, &GameModeDefault::OnFightCDestroyEvent});

    ClearFightDic();
    for (const FightPowerType side : {FightPowerType::Player, FightPowerType::Enemy})
        PowerMasks[side] = FightLayers::MaskOf(side);
}

void GameModeDefault::OnFightUpdate()
{
    FightLockCache.clear();
    ClearFightDic();
    for (const Handle<FightCharacterBase>& fight : FightCache) {
        if (!fight)
            continue;
        // Read afresh on each update, so a fighter that changes layer moves to the right list at
        // the next one. at() throws for a layer outside the index before the unchecked access
        // below is reached.
        const int layer = fight->Node().Layer;
        _fightByLayer.at(layer).emplace_back(*fight);
        if (IsLockable(*fight)) {
            FightLockCache.push_back(fight);
            _fightLockByLayer[layer].emplace_back(*fight);
        }
    }
    PowerXDistanceDic.Clear();
}

void GameModeDefault::OnFightEnd()
{
    FightCache.clear();
    FightLockCache.clear();
    ClearFightDic();
    Event::Bus().RemoveListener<Event::FightCStartEvent>({this, &GameModeDefault::OnFightCStartEvent});
    Event::Bus().RemoveListener<Event::FightCDestroyEvent>({this, &GameModeDefault::OnFightCDestroyEvent});
}

void GameModeDefault::OnFightCStartEvent(const Event::FightCStartEvent& data)
{
    FightCache.push_back(data.Fight);
}

void GameModeDefault::OnFightCDestroyEvent(const Event::FightCDestroyEvent& data)
{
    // The layer lists keep their handle until the next rebuild, which is why Walk tests each
    // handle.
    std::erase(FightCache, data.Fight);
    std::erase(FightLockCache, data.Fight);
}

void GameModeDefault::ClearFightDic()
{
    for (int layer = 0; layer < Layers::Count; ++layer) {
        _fightByLayer[layer].clear();
        _fightLockByLayer[layer].clear();
    }
}

void GameModeDefault::ClearFightsWhere(bool (*isCleared)(FightCharacterBase&))
{
    // Loops over Fighters(FightCache) and not FightCache itself, because OnFightCDestroyEvent
    // erases from FightCache, which would invalidate a running iterator.
    for (const Handle<FightCharacterBase>& fight : Fighters(FightCache)) {
        if (!fight || !isCleared(*fight))
            continue;
        Manager::ObjectPoolManager::Instance().ReleaseObject(fight->Node());
        OnFightCDestroyEvent({.Fight = fight});
    }
}

const GameModeDefault::FighterLives& GameModeDefault::GetFightLocksByLayer(int layer) const
{
    static const FighterLives none;
    return layer >= 0 && layer < Layers::Count ? _fightLockByLayer[layer] : none;
}

// Returning true from the action ends only the current layer: with layers 2 and 4 in the mask, a
// stop in layer 2 still goes on to layer 4. Gone and killed fighters are skipped.
void GameModeDefault::Walk(const FightersByLayer& index, LayerMask layerMask,
                           const std::function<bool(FightCharacterBase&)>& action)
{
    ForEachLayer(layerMask, [&](int layer) {
        // By position: the action may empty the index.
        for (std::size_t i = 0; i < index[layer].size(); ++i) {
            FightCharacterBase* fight = index[layer][i].Get();
            if (fight && !fight->IsKilled() && action(*fight))
                break;
        }
    });
}

int GameModeDefault::GetFightLockCountByLayerMask(LayerMask layerMask,
                                                  const std::function<bool(FightCharacterBase&)>& filter) const
{
    int count = 0;
    ForEachLayer(layerMask, [&](int layer) {
        // Without a filter each entry counts; with one, only fighters that still exist and pass
        // it.
        for (const auto& fight : _fightLockByLayer[layer])
            count += !filter || (fight && filter(*fight)) ? 1 : 0;
    });
    return count;
}

int GameModeDefault::GetFightCountByLayerMask(LayerMask layerMask) const
{
    int count = 0;
    ForEachLayer(layerMask, [&](int layer) { count += static_cast<int>(_fightByLayer[layer].size()); });
    return count;
}

int GameModeDefault::GetFightPowerTypeCount(FightPowerType type) const
{
    return GetFightCountByLayerMask(PowerMasks.GetOr(type));
}

FightCharacterBase* GameModeDefault::GetPositionNearestCharacter(LayerMask layerMask, Vec3 point) const
{
    FightCharacterBase* nearest = nullptr;
    float nearestSquared = std::numeric_limits<float>::max();
    ForEachFightLockByLayerMask(layerMask, [&](FightCharacterBase& fight) {
        // Compares squared distances, which sort the same and need no root: an offset of (3, 4, 0)
        // gives 25. Equal distances keep the earlier fighter, and null means nobody was found.
        const Vec3 offset = fight.GetPosition() - point;
        if (const float squared = glm::dot(offset, offset); squared < nearestSquared) {
            nearest = &fight;
            nearestSquared = squared;
        }
        return false;
    });
    return nearest;
}

// Smallest horizontal gap between two sides: x values 1 and 4 against 9 and 6 give 2. If either
// side is empty the result stays at the largest float. It is kept until OnFightUpdate clears it,
// so later calls in the same update skip the pairwise search.
float GameModeDefault::GetPowerXDistance(FightPowerType power1, FightPowerType power2)
{
    if (const float* known = PowerXDistanceDic.Find({power1, power2}))
        return *known;

    float gap = std::numeric_limits<float>::max();
    ForEachFightByPowerType(power1, [&](const FightCharacterBase& first) {
        const float x = first.GetPosition().x;
        ForEachFightByPowerType(power2, [&](const FightCharacterBase& second) {
            gap = std::min(gap, std::abs(x - second.GetPosition().x));
            return false;
        });
        return false;
    });
    return PowerXDistanceDic.Add({power1, power2}, gap);
}

MDefaultCampInfo* GameModeDefault::GetCampInfo(FightPowerType type) const
{
    if (type == FightPowerType::Player)
        return PlayerCampInfo.get();
    return type == FightPowerType::Enemy ? EnemyCampInfo.get() : nullptr;
}

void GameModeDefault::AddFightCharacter(MDefaultCampInfo& campInfo, FightCharacterDefault& fight,
                                        bool isUpdateFormation)
{
    campInfo.AddOrUpdateCharacter(AddCharacter(fight));
    if (isUpdateFormation)
        campInfo.RootFormation->Update();
}

void GameModeDefault::AddFightCharacters(MDefaultCampInfo& campInfo, const std::vector<FightCharacterDefault*>& fights)
{
    for (FightCharacterDefault* fight : fights)
        AddFightCharacter(campInfo, *fight, false);
    campInfo.RootFormation->Update();
}

// Points built on this one throw with it when no wall stands. A wall at (2, 1, 0) puts the
// player's fight point at x 2 and formation at 6, the enemy's formation at 10.5 and fight point at
// 14.5, all at y 1.4.
Vec3 GameModeDefault::WallPosition() const
{
    const GBuildBlockAchieve* wall = GetChengQiang();
    if (!wall)
        throw Engine::InvalidOperationError("there is no city wall");
    return wall->Node().Position();
}

Vec3 GameModeDefault::GetPlayerFightPoint() const
{
    return WallPosition() + Vec3(0, 0.4f, 0);
}

Vec3 GameModeDefault::GetPlayerFormationPoint() const
{
    return GetPlayerFightPoint() + Vec3(4, 0, 0);
}

Vec3 GameModeDefault::GetEnemyFormationPoint() const
{
    return GetPlayerFightPoint() + Vec3(8.5f, 0, 0);
}

Vec3 GameModeDefault::GetEnemyFightPoint() const
{
    return GetPlayerFightPoint() + Vec3(12.5f, 0, 0);
}

Vec3 GameModeDefault::GetChengQiangOutsideRandomPoint() const
{
    // The height falls between 0.6 below and 1 above the wall's position, as 0.2 is added to a
    // range of -0.8 to 0.8.
    return WallPosition() + Vec3(1, 0.2f + Engine::Random::Range(-0.8f, 0.8f), 0);
}

// Moves only x, to 1 past the wall; without a wall the point comes back unchanged instead of
// throwing.
Vec3 GameModeDefault::GetChengQiangOutsidePoint(Vec3 point) const
{
    if (const GBuildBlockAchieve* wall = GetChengQiang())
        point.x = wall->Node().Position().x + 1;
    return point;
}

void GameModeDefault::AddUnlockFightRole(std::string_view key, const cfg::data::FightRoleInfo& roleInfo)
{
    // Stores the address, and GetAvailableFightRoles compares addresses, so roleInfo must be the
    // table's own row; a copy would never match.
    _unlockFightRoles.Add(key, &roleInfo);
}

void GameModeDefault::RemoveUnlockFightRole(std::string_view key)
{
    _unlockFightRoles.Remove(key);
}

std::vector<const cfg::data::FightRoleInfo*> GameModeDefault::GetAvailableFightRoles() const
{
    const auto unlocked = _unlockFightRoles.Values();
    return Tools::RowsWhere(Manager::GameTables().TBFightRoleInfo.DataList, [&](const cfg::data::FightRoleInfo& role) {
        return IsForCountry(role.Country) && role.Group == PlayerRoleGroup &&
               (role.IsUnlock || Tools::Has(unlocked, &role));
    });
}

void GameModeDefault::AddTagFightAction(std::string_view key, TagFightAction func)
{
    TagFightActions[key].Add(std::move(func));
}

// Drops all actions under the key at once; a single one cannot be removed here.
void GameModeDefault::RemoveFightTagsAction(std::string_view key)
{
    TagFightActions.Remove(key);
}

} // namespace Game::Modes::Default
