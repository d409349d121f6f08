#pragma once

#include "game/flow/game_mode_procedure.h"
#include "game/mode/fwd.h"

namespace cfg::data {
struct EquipDressInfo;
}

namespace Game::General::Procedures::Default {

class AlliesUpdateAction;
class DBattleFightProcedure;
class FightTimeStage;
class MercenaryUpdateAction;

/// The wave cycle of one game: peace, the fight of a wave, the soldiers' return, and at last failure or settlement.
/// Every change of state but the first is announced as `GameStageProcedureUpdate`.
class DBattleStageProcedure final : public GameModeProcedure {
public:
    struct Procedure : GmProcedureState {
        static constexpr int 和平 = 1;         ///< peace
        static constexpr int 战斗中 = 3;       ///< fighting
        static constexpr int 战斗结束 = 4;     ///< the fight is over
        static constexpr int 战斗失败 = 5;     ///< lost: the wall has fallen
        static constexpr int 村民死亡失败 = 6; ///< lost: no villagers are left
        static constexpr int 游戏结算 = 7;     ///< settlement
        static constexpr int 主动结算失败 = 8; ///< given up
    };

    DBattleStageProcedure();

    /// The waves of the run's difficulty group, and those that repeat after the last. The mode fills both.
    std::vector<const cfg::data::Levels*> Levels;
    std::vector<const cfg::data::Levels*> EndlessLevels;
    /// The two units of a fight that the screen deals with.
    std::shared_ptr<MercenaryUpdateAction> MUpdateAction;
    std::shared_ptr<AlliesUpdateAction> AUpdateAction;

    void OnStartProcedure() override;
    void OnEndProcedure() override;

    /// The position in `Levels` of the row of a wave, counted from 0; -1 when there is no such wave.
    int GetLevelIndex(int index) const;
    int GetCurLevelIndex() const;
    /// Never, when some waves are endless.
    bool IsAllWavesBeaten() const;
    /// The play time at which a wave is due.
    int GetLevelTime(int index);
    int GetLastLevelTime();
    /// The fraction by which the waves up to this one have raised the enemies' health.
    float GetELevelBloodPct(int index);
    /// The fight of the current or the last wave; null before the first.
    DBattleFightProcedure* GetDBattleStageProcedure() const;

    /// The equipment rows, by falling `Sort`.
    static const std::vector<const cfg::data::EquipDressInfo*>& SortedEquipDressList();
    /// The variant of an item that the player's skins allow, else the item itself.
    static std::string GetSkinEquipKey(const std::string& baseKey);
    /// These switch the work of all buildings of those keys off and on.
    static void BatchPauseBuildWork(const std::vector<std::string>& buildKeys);
    static void BatchResumeBuildWork(const std::vector<std::string>& buildKeys);

private:
    void OnStateUpdated(int oldState, int newState);

    /// The sums that have been worked out so far, by wave.
    SlotMap<int, int> TimeDic;
    SlotMap<int, float> ELevelBloodDic;
    std::shared_ptr<FightTimeStage> FightTimeStageProcedure;
};

} // namespace Game::General::Procedures::Default

using Game::General::Procedures::Default::DBattleStageProcedure;
