#include "table_assets.h"

#include "config/config_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

#include <fmt/core.h>

namespace {

/// Collects the complaints, each with the row that it is about.
class Search {
public:
    template <class Table, class Check>
    void ForEachRow(const Table& table, Check check)
    {
        for (const auto& row : table.DataList) {
            _row = fmt::format("{} {}", Engine::TypeName(typeid(row)), Table::KeyOf(row));
            check(row);
        }
    }

    void NeedSprite(const std::string& atlasAndName)
    {
        if (!Engine::FindSprite(atlasAndName))
            Missing.Add(fmt::format("{}: there is no sprite {}", _row, atlasAndName));
    }

    void NeedAsset(const std::string& path)
    {
        if (!Engine::Assets().Exists(std::string(Engine::AssetRoot) + path))
            Missing.Add(fmt::format("{}: there is no asset {}", _row, path));
    }

    SlotSet<std::string> Missing;

private:
    std::string _row;
};

void CheckBuilding(Search& search, const cfg::data::Build& row)
{
    search.NeedAsset(fmt::format("Prefabs/Block/{}.template", row.Prefab));
    for (const std::string& icon : row.Icon) {
        search.NeedSprite("Block/" + icon);
        if (std::ranges::count(row.Classifieds, Manager::BuildClassifiedsEnum::城墙建筑)) {
            search.NeedSprite("Block/" + icon + "_Mini");
            search.NeedSprite("Block/JianZao" + icon);
        }
        if (std::ranges::count(row.Classifieds, Manager::BuildClassifiedsEnum::破城墙建筑)) {
            search.NeedSprite("Block/T_" + icon);
            search.NeedSprite("Block/B_" + icon);
        }
    }
    if (!row.WorkAnimSpine.empty()) {
        search.NeedAsset(fmt::format("Spine/{}_SkeletonData.asset", row.WorkAnimSpine));
        search.NeedAsset(fmt::format("Spine/MengGuSpine/{}_SkeletonData.asset", row.WorkAnimSpine));
    }
    for (const std::string& entry : row.TipSceneIcon) {
        const std::string name = Engine::Split(entry.substr(entry.find(':') + 1), ",").front();
        if (entry.starts_with("TipIcon:"))
            search.NeedSprite("Icon/" + name);
        else if (entry.starts_with("UI:"))
            search.NeedAsset(fmt::format("Prefabs/Panels/GameModeDefaultPanel/BuildUI/{}.template", name));
    }
}

} // namespace

SlotSet<std::string> FindMissingTableAssets()
{
    Manager::ConfigManager::Instance().Initialized();
    const cfg::Tables& tables = Manager::GameTables();
    Search search;

    const auto needsIcon = [&](const auto& row) { search.NeedSprite(row.Icon); };
    search.ForEachRow(tables.TBTechs, needsIcon);
    search.ForEachRow(tables.TBTechsOutsider, needsIcon);
    search.ForEachRow(tables.TBMSkill, needsIcon);
    search.ForEachRow(tables.TBMSkillCard, needsIcon);
    search.ForEachRow(tables.TBAchievementInfo, needsIcon);
    search.ForEachRow(tables.TBStrengthenSkin, needsIcon);

    const auto keyIsIcon = [&](const auto& row) { search.NeedSprite("Icon/" + row.Key); };
    search.ForEachRow(tables.TBResource, keyIsIcon);
    search.ForEachRow(tables.TBShiWuValues, keyIsIcon);
    search.ForEachRow(tables.TBEquipDressInfo, [&](const auto& row) {
        // Only what the player's soldiers bring home floats over the wall.
        if (!row.Builds.empty())
            keyIsIcon(row);
    });

    search.ForEachRow(tables.TBBuild, [&](const auto& row) { CheckBuilding(search, row); });
    search.ForEachRow(tables.TBLevels, [&](const auto& row) { search.NeedSprite("Icon/" + row.Icon); });
    search.ForEachRow(tables.TBGameDifficultys, [&](const auto& row) { search.NeedSprite(row.Image); });
    search.ForEachRow(tables.TBFightRoleInfo, [&](const auto& row) {
        search.NeedAsset(fmt::format("Spine/{0}/{0}_SkeletonData.asset", row.Spine));
        search.NeedAsset(fmt::format("BehaviorTree/{}.asset", row.AI));
    });
    search.ForEachRow(tables.TBAbilityInfo, [&](const auto& row) {
        if (const std::string* marker = row.ReleaseNeeds.Find("DragDropSkill")) {
            search.NeedAsset(fmt::format("Prefabs/Skill/{}.template", *marker));
            search.NeedSprite(row.Icon);
            search.NeedSprite(row.Icon + "_次数");
        }
    });
    return std::move(search.Missing);
}
