#pragma once

#include "engine/core/describe.h"
#include "engine/core/slot_map.h"

/// The profile as it is stored: what the player keeps from run to run. The names and their order are the file format.
struct AppSaveData {
    using Keys = std::vector<std::string>;
    using Amounts = SlotMap<std::string, int>;

    /// The version whose update notice was shown last.
    std::optional<std::string> UpdateVersion;
    std::optional<float> BgmVolume;
    std::optional<float> SfxVolume;
    /// The researched nodes of the research tree.
    std::optional<Keys> TechOutsiders;
    /// The two currencies.
    std::optional<Amounts> Resource;
    /// The best wave of each difficulty group.
    std::optional<Amounts> BestRongYuLevel;
    /// The default worker priorities.
    std::optional<Amounts> BuildAllocInts;
    bool IsTutorialSuccess = false;
    /// Things that happen only once.
    std::optional<Keys> UniqueIds;
    std::optional<Keys> TechDisableds;
    /// The daily gift: "date/claims left".
    std::optional<std::string> MeiRiLiBao;
    std::optional<Keys> Achievements;
    /// The achievements whose reward has been taken.
    std::optional<Keys> AchievementReceives;
    /// Performance mode.
    std::optional<bool> XnToggle = false;
    /// The player has dismissed the skull (TouGu) hint for good.
    std::optional<bool> IsShowTouGu;
    std::optional<Keys> StrengthenSkins;
    /// The runs whose rewards this profile holds, written with them, for as long as a slot may hold one of them: such a
    /// run is never offered or paid again.
    std::optional<Keys> SettledRuns;

    DESCRIBE_FIELDS(UpdateVersion, BgmVolume, SfxVolume, TechOutsiders, Resource, BestRongYuLevel, BuildAllocInts,
                    IsTutorialSuccess, UniqueIds, TechDisableds, MeiRiLiBao, Achievements, AchievementReceives,
                    XnToggle, IsShowTouGu, StrengthenSkins, SettledRuns)
};
