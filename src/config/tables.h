#pragma once

#include <functional>

#include "config/battle_records.h"
#include "config/economy_records.h"
#include "config/general_records.h"
#include "config/research_records.h"
#include "config/table.h"
#include "config/table_buffer.h"

namespace cfg::data {

using TBBuild = Table<Build, &Build::Key>;
using TBGlobal = Table<Global, &Global::JuMinUpdateTimeMax>;
using TBAttribute = Table<Attribute, &Attribute::Key>;
using TBFoodRecipe = Table<FoodRecipe, &FoodRecipe::Food>;
using TBTechs = Table<Techs, &Techs::Key>;
using TBGlobalGameEffect = Table<GlobalGameEffect, &GlobalGameEffect::Key>;
using TBResource = Table<Resource, &Resource::Key>;
using TBEquipDressInfo = Table<EquipDressInfo, &EquipDressInfo::Key>;
using TBFightRoleInfo = Table<FightRoleInfo, &FightRoleInfo::Id>;
using TBShiWuValues = Table<ShiWuValues, &ShiWuValues::Key>;
using TBEquipAttributeInfo = Table<EquipAttributeInfo, &EquipAttributeInfo::Key>;
using TBLevels = Table<Levels, &Levels::Key>;
using TBEnemy = Table<Enemy, &Enemy::Key>;
using TBAbilityInfo = Table<TAbilityInfo, &TAbilityInfo::Key>;
using TBBuildRecommend = Table<BuildRecommend, &BuildRecommend::Id>;
using TBTechsOutsider = Table<TechsOutsider, &TechsOutsider::Key>;
using TBGameDifficultys = Table<GameDifficultys, &GameDifficultys::Key>;
using TBMSkill = Table<MSkill, &MSkill::Key>;
using TBMSkillCard = Table<MSkillCard, &MSkillCard::Key>;
using TBPostStation = Table<PostStation, &PostStation::Id>;
using TBBeginnerTutorial = Table<BeginnerTutorial, &BeginnerTutorial::Id>;
using TBAchievementInfo = Table<AchievementInfo, &AchievementInfo::Key>;
using TBStrengthenSkin = Table<StrengthenSkin, &StrengthenSkin::Key>;

} // namespace cfg::data

namespace cfg {

/// Every configuration table, in the order of loading. A table's file is "data_" and its name in lower case.
class Tables {
public:
    using Loader = std::function<TableBuffer(const std::string& fileName)>;

    Tables() = default;
    /// Throws an error of the kind that stopped the first table that is missing or cannot be read, naming its file.
    explicit Tables(const Loader& loader);

    /// Where rows would be linked to rows of other tables, table by table in the order of loading. No table refers
    /// to another yet, so the pass changes nothing; loading runs it once.
    void ResolveRef();

    data::TBBuild TBBuild;
    data::TBGlobal TBGlobal;
    data::TBAttribute TBAttribute;
    data::TBFoodRecipe TBFoodRecipe;
    data::TBTechs TBTechs;
    data::TBGlobalGameEffect TBGlobalGameEffect;
    data::TBResource TBResource;
    data::TBEquipDressInfo TBEquipDressInfo;
    data::TBFightRoleInfo TBFightRoleInfo;
    data::TBShiWuValues TBShiWuValues;
    data::TBEquipAttributeInfo TBEquipAttributeInfo;
    data::TBLevels TBLevels;
    data::TBEnemy TBEnemy;
    data::TBAbilityInfo TBAbilityInfo;
    data::TBBuildRecommend TBBuildRecommend;
    data::TBTechsOutsider TBTechsOutsider;
    data::TBGameDifficultys TBGameDifficultys;
    data::TBMSkill TBMSkill;
    data::TBMSkillCard TBMSkillCard;
    data::TBPostStation TBPostStation;
    data::TBBeginnerTutorial TBBeginnerTutorial;
    data::TBAchievementInfo TBAchievementInfo;
    data::TBStrengthenSkin TBStrengthenSkin;

    DESCRIBE_FIELDS(TBBuild, TBGlobal, TBAttribute, TBFoodRecipe, TBTechs, TBGlobalGameEffect, TBResource,
                    TBEquipDressInfo, TBFightRoleInfo, TBShiWuValues, TBEquipAttributeInfo, TBLevels, TBEnemy,
                    TBAbilityInfo, TBBuildRecommend, TBTechsOutsider, TBGameDifficultys, TBMSkill, TBMSkillCard,
                    TBPostStation, TBBeginnerTutorial, TBAchievementInfo, TBStrengthenSkin)
};

/// "data_tbbuild" for "TBBuild".
std::string TableFileName(std::string_view tableName);

} // namespace cfg
