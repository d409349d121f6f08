/*
 * Walks the loaded tables and collects a complaint for each asset that a row names but the content
 * lacks. FindMissingTableAssets picks the tables and says how a row's fields become asset names;
 * Search remembers which row is being looked at, does the lookups and gathers the complaints.
 * Nothing stops at the first fault, so one run lists them all. The tables are initialised here,
 * before the first row is read.
 */
#include "table_assets.h"

#include "config/config_manager.h"
#include "engine/animation/skeleton_data.h"
#include "engine/assets/asset_store.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

#include <fmt/core.h>

namespace {

/// Collects the complaints, each with the row that it is about.
class Search {
public:
    // Notes the row before calling the check, because the Need methods put that note in front of
    // their complaints. Call them only from within a check, or they would name the row before.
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

    // Takes a path below the asset root and only asks whether it exists; nothing is loaded.
    void NeedAsset(const std::string& path)
    {
        if (!Engine::Assets().Exists(std::string(Engine::AssetRoot) + path))
            Missing.Add(fmt::format("{}: there is no asset {}", _row, path));
    }

    /// The slots and attachments of `Shared/Fighter` and `Shared/Civilian` are inherited by all of their kind.
    void NeedAttachment(std::string_view skeleton, const std::string& slot, const std::string& attachment)
    {
        const auto data = Engine::Assets().Load<Engine::SkeletonData>(Engine::SkeletonData::AddressOf(skeleton));
        // A skeleton that cannot be loaded counts as one without the slot, so both end in the same
        // complaint. The index is used only once it is known to be there.
        const auto index = data ? data->FindSlot(slot) : std::nullopt;
        if (!index || !data->Slots[*index].FindAttachment(attachment))
            Missing.Add(fmt::format("{}: {} has no attachment {} in a slot {}", _row, skeleton, attachment, slot));
    }

    void NeedClips(const std::string& skeleton, std::initializer_list<std::string_view> clips)
    {
        // A skeleton that does not load gives no complaint here, as each clip would repeat it. The
        // caller asks for the skeleton's asset separately.
        const auto data = Engine::Assets().Load<Engine::SkeletonData>(Engine::SkeletonData::AddressOf(skeleton));
        for (const std::string_view clip : clips) {
            if (data && !data->FindClip(clip))
                Missing.Add(fmt::format("{}: {} has no clip {}", _row, skeleton, clip));
        }
    }

    SlotSet<std::string> Missing;

private:
    std::string _row;
};

// The names are put together from parts of the row, so a changed prefix or suffix has to be
// changed here too.
void CheckBuilding(Search& search, const cfg::data::Build& row)
{
    search.NeedAsset(fmt::format("Prefabs/Block/{}.template", row.Prefab));
    for (const std::string& icon : row.Icon) {
        search.NeedSprite("Block/" + icon);
        // For an icon Gate this asks for Block/Gate_Mini and Block/JianZaoGate besides Block/Gate.
        // The next test is independent, so a building with both classes needs all five sprites.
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
        // One name stands for two skeletons, in different folders, and both must exist.
        search.NeedAsset(fmt::format("Spine/{}_SkeletonData.asset", row.WorkAnimSpine));
        search.NeedAsset(fmt::format("Spine/MengGuSpine/{}_SkeletonData.asset", row.WorkAnimSpine));
    }
    // The position decides the slot: the first entry is a tool, and any later one is a hat.
    for (std::size_t i = 0; i < row.JuMinArriveBodyInfo.size(); ++i)
        search.NeedAttachment("Shared/Civilian", i == 0 ? "tool" : "hat", "role/" + row.JuMinArriveBodyInfo[i]);
    for (const std::string& entry : row.TipSceneIcon) {
        // Takes what lies between the first colon and the next comma: "TipIcon:Wood,3" gives Wood.
        // Without a colon the search result wraps round to 0 and the whole entry is kept, but then
        // neither prefix matches and nothing is asked for.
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
    // Has to come before the tables are fetched. The trigger check reads the same tables without
    // such a call, so keep it after this one.
    Manager::ConfigManager::Instance().Initialized();
    const cfg::Tables& tables = Manager::GameTables();
    Search search;

    // For tables whose icon field already holds the atlas as well as the name.
    const auto needsIcon = [&](const auto& row) { search.NeedSprite(row.Icon); };
    search.ForEachRow(tables.TBTechs, needsIcon);
    search.ForEachRow(tables.TBTechsOutsider, needsIcon);
    search.ForEachRow(tables.TBMSkill, needsIcon);
    search.ForEachRow(tables.TBMSkillCard, needsIcon);
    search.ForEachRow(tables.TBAchievementInfo, needsIcon);
    search.ForEachRow(tables.TBStrengthenSkin, needsIcon);

    // For tables without an icon field in use: the row's key is the sprite's name in the Icon
    // atlas.
    const auto keyIsIcon = [&](const auto& row) { search.NeedSprite("Icon/" + row.Key); };
    search.ForEachRow(tables.TBResource, keyIsIcon);
    search.ForEachRow(tables.TBShiWuValues, keyIsIcon);
    search.ForEachRow(tables.TBEquipDressInfo, [&](const auto& row) {
        // Only what the player's soldiers bring home floats over the wall.
        if (!row.Builds.empty())
            keyIsIcon(row);
        // Slots and attachments are paired by position, as far as the shorter list goes.
        for (std::size_t i = 0; i < std::min(row.Slot.size(), row.Dress.size()); ++i)
            search.NeedAttachment("Shared/Fighter", row.Slot[i], row.Dress[i]);
    });

    search.ForEachRow(tables.TBBuild, [&](const auto& row) { CheckBuilding(search, row); });
    search.ForEachRow(tables.TBLevels, [&](const auto& row) { search.NeedSprite("Icon/" + row.Icon); });
    search.ForEachRow(tables.TBGameDifficultys, [&](const auto& row) { search.NeedSprite(row.Image); });
    search.ForEachRow(tables.TBFightRoleInfo, [&](const auto& row) {
        // A Spine of Rider asks for Spine/Rider/Rider_SkeletonData.asset: folder and file share
        // the name.
        search.NeedAsset(fmt::format("Spine/{0}/{0}_SkeletonData.asset", row.Spine));
        search.NeedAsset(fmt::format("BehaviorTree/{}.asset", row.AI));
        const std::string skeleton = row.Spine + "/" + row.Spine;
        search.NeedClips(skeleton, {"idle", "run", "walk", "die", "attack_0"});
        // Only roles with this skill need the two further clips, so others may lack them.
        if (std::ranges::count(row.Skills, "AS_QiBing_ChongFeng"))
            search.NeedClips(skeleton, {"charge", "celebrate"});
    });
    search.ForEachRow(tables.TBAbilityInfo, [&](const auto& row) {
        // Only abilities with this entry are checked. Its value names the template, and the icon
        // is needed a second time with a suffix.
        if (const std::string* marker = row.ReleaseNeeds.Find("DragDropSkill")) {
            search.NeedAsset(fmt::format("Prefabs/Skill/{}.template", *marker));
            search.NeedSprite(row.Icon);
            search.NeedSprite(row.Icon + "_次数");
        }
    });
    // A member of a local is not moved by a plain return, so without the move the set would be
    // copied.
    return std::move(search.Missing);
}
