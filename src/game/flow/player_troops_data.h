#pragma once

#include "engine/core/slot_map.h"
#include "game/mode/fwd.h"
#include "game/mode/game_mode_base.h"

#include <deque>

namespace cfg::data {
struct EquipDressInfo;
}

/// The soldier factory of a game. It composes each soldier from what the workshops beside its barracks supply and the
/// stock holds, and counts whom each building has sent in this fight. Reach it as `GetProcessor<PlayerTroopsData>()`.
class PlayerTroopsData final : public Game::Modes::IModeProcessors {
public:
    using Equips = std::vector<const cfg::data::EquipDressInfo*>;

    /// What a soldier is and carries: the pieces that its role needs, then those that it allows.
    struct DressInfos {
        /// Null when no role can be equipped.
        const cfg::data::FightRoleInfo* Role = nullptr;
        Equips Equipment{};
    };

    /// Soldiers who have walked out and wait to join the army.
    std::deque<LifeHandle<FightCharacterDefault>> WaitFightQuery;
    /// How many each building has sent in this fight. Only those listed can send.
    SlotMap<Handle<GBuildBlockAchieve>, int> SendInfo;
    /// The attack bonus of every soldier made, in percent.
    float AttackPct = 0;

    /// The next soldier of a building.
    DressInfos GetFightDressInfos(GBuildBlockAchieve& building) const;
    /// What that soldier would carry if the stock were full.
    Equips GetEquipsByAdjacency(GBuildBlockAchieve& building) const;
    /// False for a skin variant whose skins the player does not own.
    static bool IsEquipSkinAvailable(const cfg::data::EquipDressInfo& row);
    static bool IsEquipArmAllowed(const cfg::data::EquipDressInfo& row, const cfg::data::FightRoleInfo& role);

    /// Takes the equipment from the stock and makes a soldier with it; null, and nothing taken, when there is none.
    FightCharacterDefault* Troop(GBuildBlockAchieve& building);
    /// The same if the building may send one more, at the cost of a soldier or a resident.
    FightCharacterDefault* TroopSend(GBuildBlockAchieve& building, bool isWaitFight);
    void AddWaitFight(FightCharacterDefault& soldier);
    /// Makes these the senders. Those that were already keep their counts.
    void SyncBuild(const std::vector<GBuildBlockAchieve*>& builds);
    void Clear();

private:
    FightCharacterDefault* SendFromBarracks(GBuildBlockAchieve& barracks, int sent);
    FightCharacterDefault* SendFromScarecrow(const GBuildBlockAchieve& field, int sent);
    FightCharacterDefault* SendFromYurt(GBuildBlockAchieve& yurt, int sent);
};
