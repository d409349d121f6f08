#pragma once

#include "config/beans.h"

namespace cfg::data {

/// One type of building. Terrain, ruins and walls are buildings too.
struct Build final : Record<Build> {
    std::string Key;
    std::string Name;
    StringList Country;    ///< who may build it; empty for everyone
    std::string Prefab;    ///< a template under "Prefabs/Block/"
    bool IsUnlock = false; ///< buildable from the start
    std::string Script;    ///< the component added to the generic template
    StringList Icon;       ///< sprites of the Block atlas: one, or one for each entry of `Country`
    std::string WorkAnimSpine;
    StringList JuMinArriveBodyInfo; ///< attachments worn by a resident (JuMin) who walks in to work
    std::vector<int> Classifieds;   ///< codes of `Manager::BuildType`
    std::vector<Common::KeyValueInt> Cost;
    std::vector<Common::KeyValueInt> MenGuCost;   ///< replaces `Cost` for the Khanate, unless empty
    std::vector<Common::KeyValueInt> HuaXiaCost;  ///< the same for Huaxia
    std::vector<Common::KeyValueInt> WeiJingCost; ///< the same for the Vikings
    int BuildTime = 0;                            ///< seconds; only displayed
    StringList TriggerKey;
    StringList TriggerValue;
    std::vector<Bean::TPlaceInfo> Adjacents; ///< alternatives: one satisfied group allows the tile
    int MaxPopulation = 0;                   ///< worker places
    int BuildCount = 0;                      ///< the construction crew
    int PutType = 0;                         ///< 1 fills the whole column
    std::string LeftDes;
    std::string RightDes;
    std::string UIDes;
    int AssignWorkWeight = 0; ///< default worker priority, higher first
    int MaxSceneCount = 0;    ///< negative for no limit
    int LimitStageIndex = 0;  ///< the only stage, counted from 1, in which it can be built; -1 for any
    StringList TipSceneIcon;  ///< "TipIcon:sprite" or "UI:template,argument"
    bool IsBlock = false;     ///< has a collider, and so can be tapped

    DESCRIBE_FIELDS(Key, Name, Country, Prefab, IsUnlock, Script, Icon, WorkAnimSpine, JuMinArriveBodyInfo, Classifieds,
                    Cost, MenGuCost, HuaXiaCost, WeiJingCost, BuildTime, TriggerKey, TriggerValue, Adjacents,
                    MaxPopulation, BuildCount, PutType, LeftDes, RightDes, UIDes, AssignWorkWeight, MaxSceneCount,
                    LimitStageIndex, TipSceneIcon, IsBlock)
};

/// A building that the build menu recommends to one country, at one difficulty, over a range of stages.
struct BuildRecommend final : Record<BuildRecommend> {
    int Id = 0;
    std::string Country;
    std::string Wave; ///< the difficulty group
    std::string Build;
    int StageActivate = 0;
    int StageInvalid = 0; ///< the last stage index; -1 for no end

    DESCRIBE_FIELDS(Id, Country, Wave, Build, StageActivate, StageInvalid)
};

/// A stock of a run, or a currency of the profile.
struct Resource final : Record<Resource> {
    std::string Key;
    std::string Name;
    std::string Info;

    DESCRIBE_FIELDS(Key, Name, Info)
};

/// An attribute that rules can raise.
struct Attribute final : Record<Attribute> {
    std::string Key;       ///< without the "G" or "B" that its role puts in front
    int AttributeRole = 0; ///< 0 the game mode's, 1 a building's
    int AttributeType = 0; ///< 1 for a food
    std::string Name;
    bool IsPct = false;
    std::string Info;

    DESCRIBE_FIELDS(Key, AttributeRole, AttributeType, Name, IsPct, Info)
};

/// What one portion of a cooked food takes.
struct FoodRecipe final : Record<FoodRecipe> {
    std::string Food;
    std::string Recipe; ///< "food:count,food:count"

    DESCRIBE_FIELDS(Food, Recipe)
};

/// How many people one portion of a food (ShiWu) feeds.
struct ShiWuValues final : Record<ShiWuValues> {
    std::string Key;
    int Value = 0;

    DESCRIBE_FIELDS(Key, Value)
};

/// Rules that start with every game of the listed countries.
struct GlobalGameEffect final : Record<GlobalGameEffect> {
    std::string Key;
    StringList Country;
    StringList TriggerKey;
    StringList TriggerValue;

    DESCRIBE_FIELDS(Key, Country, TriggerKey, TriggerValue)
};

/// One trade offer of the post stations.
struct PostStation final : Record<PostStation> {
    int Id = 0;
    int Type = 0;         ///< 1 sell, 2 buy
    StringList AResource; ///< "Resource" or "Food", the key, the amount each week
    int Gold = 0;         ///< gold pieces each week

    DESCRIBE_FIELDS(Id, Type, AResource, Gold)
};

} // namespace cfg::data
