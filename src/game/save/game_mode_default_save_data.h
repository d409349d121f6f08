#pragma once

#include "engine/core/describe.h"
#include "engine/core/slot_map.h"

namespace Game::Save {

/// One object on the board.
struct BuildInfoSave {
    int X = 0;
    int Y = 0;
    /// 0 none, 1 under construction, 2 complete.
    int Stage = 0;
    /// The building's key; none for land.
    std::optional<std::string> Info;
    int JuMinWorker = 0;
    /// The player has switched its work off.
    bool IsNotWorker = false;

    DESCRIBE_FIELDS(X, Y, Stage, Info, JuMinWorker, IsNotWorker)
};

/// The trade chosen in one slot of a post station.
struct YiZhanSave {
    int IndexState = 0;
    int Index = 0;

    DESCRIBE_FIELDS(IndexState, Index)
};

using KeyList = std::vector<std::string>;
using Amounts = SlotMap<std::string, int>;

/// A run as it is stored. The names, their order and their spelling are the save format; any member may be null or
/// missing, and `GameModeDefaultSave` says what that reads as.
struct GameModeDefaultSaveData {
    std::optional<int> Seed;
    /// How many repeatable draws have been made.
    std::optional<int> RendomCount;
    std::optional<std::string> Id;
    std::optional<std::string> Level;
    std::optional<Amounts> Resource;
    std::optional<int> NextKeJiZhi;
    std::optional<int> NextMoFaZhi;
    std::optional<KeyList> KeJis;
    std::optional<float> Time;
    std::optional<int> RenKoCount;
    std::optional<int> ShiBingCount;
    std::optional<std::vector<BuildInfoSave>> Builds;
    std::optional<int> LevelIndex;
    std::optional<int> StageIndex;
    std::optional<KeyList> TechsOutsiders;
    std::optional<KeyList> MSkill;
    std::optional<KeyList> MSkillCard;
    std::optional<Amounts> AbilityPoint;
    std::optional<int> AutoSave;
    std::optional<std::vector<YiZhanSave>> YiZhanSaves;
    std::optional<Amounts> BuildAllocInts;
    std::optional<float> AllocSaveTime;
    bool IsTutorial = false;
    std::optional<std::vector<int>> RecEquipPrompts;
    std::optional<std::vector<int>> RecPeoplePrompts;
    std::optional<int> JinJiYuanJunCount;
    std::optional<int> GuangGaoCount;
    std::optional<int> TutorialIndex;
    std::optional<std::string> Country;

    DESCRIBE_FIELDS(Seed, RendomCount, Id, Level, Resource, NextKeJiZhi, NextMoFaZhi, KeJis, Time, RenKoCount,
                    ShiBingCount, Builds, LevelIndex, StageIndex, TechsOutsiders, MSkill, MSkillCard, AbilityPoint,
                    AutoSave, YiZhanSaves, BuildAllocInts, AllocSaveTime, IsTutorial, RecEquipPrompts, RecPeoplePrompts,
                    JinJiYuanJunCount, GuangGaoCount, TutorialIndex, Country)
};

} // namespace Game::Save
