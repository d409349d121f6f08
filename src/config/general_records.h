#pragma once

#include "config/beans.h"

namespace cfg::data {

/// The game-wide constants.
struct Global final : Record<Global> {
    float JuMinUpdateTimeMax = 0;         ///< seconds between two steps of resident (JuMin) growth
    float JuMinUpdateTimeMax豪华民宅 = 0; ///< the same with the fine-houses skin
    float AlliesUpdateTimeMax = 0;        ///< seconds between two allies during a fight
    int KeJiDefaultWeight = 0;            ///< default weight of a technology (KeJi) card
    float TuiJianRecPeoplePercent = 0;    ///< warn below this fraction of the recommended (TuiJian) soldiers
    float TuiJianRecEquipPercent = 0;     ///< and of the recommended equipment
    int MuChengQiangHealth = 0;           ///< wooden wall
    int ShiChengQiangHealth = 0;          ///< stone wall
    int ZhuangChengQiangHealth = 0;       ///< brick wall
    int KuLouZhuangChengQiangHealth = 0;  ///< skull wall

    DESCRIBE_FIELDS(JuMinUpdateTimeMax, JuMinUpdateTimeMax豪华民宅, AlliesUpdateTimeMax, KeJiDefaultWeight,
                    TuiJianRecPeoplePercent, TuiJianRecEquipPercent, MuChengQiangHealth, ShiChengQiangHealth,
                    ZhuangChengQiangHealth, KuLouZhuangChengQiangHealth)
};

/// One step of the tutorial. The steps run from `Id` 1 to the first gap.
struct BeginnerTutorial final : Record<BeginnerTutorial> {
    int Id = 0;
    std::string Name;
    std::string Des;
    std::vector<StringList> Tasks; ///< each a task kind followed by its arguments
    std::string SuccessDes;

    DESCRIBE_FIELDS(Id, Name, Des, Tasks, SuccessDes)
};

/// An achievement and the detector that awards it.
struct AchievementInfo final : Record<AchievementInfo> {
    std::string Key;
    std::string TapTap; ///< its id at the game store
    std::string Name;
    std::string Icon;
    std::string Type; ///< its heading
    std::string Des;
    std::string Detection; ///< the first row without one ends the watched list
    std::string Args;
    std::vector<Common::KeyValueInt> Rewards;

    DESCRIBE_FIELDS(Key, TapTap, Name, Icon, Type, Des, Detection, Args, Rewards)
};

/// A permanent upgrade with a look of its own, bought with the profile's currencies.
struct StrengthenSkin final : Record<StrengthenSkin> {
    std::string Key;
    std::string Name;
    std::string Icon;
    std::vector<Common::KeyValueInt> Cost;
    std::string Des;

    DESCRIBE_FIELDS(Key, Name, Icon, Cost, Des)
};

} // namespace cfg::data
