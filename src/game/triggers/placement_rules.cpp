/*
 * Registers placement limits, recommendations and trigger edits with the mode when a rule is
 * enabled, and withdraws them when it is disabled. Adjacency rules share one path: `ReadEntries`
 * turns the parameters into named entries, `Register` or `Unregister` handles each one, and
 * `UpdateCaches` follows once at the end. Withdrawal goes by name, so both directions must build
 * the same names.
 */
#include "config/config_manager.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/kind_support.h"
#include "game/triggers/rules.h"

#include <fmt/core.h>

namespace Game::Trigger::Game {
namespace {

enum Group { BuildingGroup, AdjacencyGroup, TargetGroup };

} // namespace

void TG_S_BEP::Validate()
{
    RequireBuildKeys(GetP2DArray(0));
    RequireBuildKeys(GetP2DArray(1));
}

void TG_S_BEP::Exclude(bool isOn) const
{
    // Every building of row 0 is paired with every key of row 1: "A:B;C:D" makes the pairs A-C,
    // A-D, B-C and B-D under one entry name.
    const std::string entry = fmt::format("TG_S_BEP:{0}", ID);
    for (const std::string& building : GetP2DArray(0)) {
        for (const std::string& needed : GetP2DArray(1)) {
            if (isOn)
                Mode().AddExcludePutLimit(entry, BuildRow(building), needed);
            else
                Mode().RemoveExcludePutLimit(entry, BuildRow(building), needed);
        }
    }
    Mode().UpdateExcludePutLimitCache();
    Mode().UpdateBuildLimitCache();
}

void AdjacencyRule::Validate()
{
    // Checking the entries rather than the raw text covers the same data that `OnEnable` will
    // register.
    for (const auto& [entry, info] : ReadEntries()) {
        BuildRow(info.Build);
        RequireAdjacency(info.Adjacent);
        RequireBuildKeys(info.Targets);
    }
}

void AdjacencyRule::OnEnable()
{
    for (const auto& [entry, info] : ReadEntries())
        Register(entry, info);
    UpdateCaches();
}

void AdjacencyRule::OnDisable()
{
    for (const auto& [entry, info] : ReadEntries())
        Unregister(entry);
    UpdateCaches();
}

auto AdjacencyRule::ReadEntries() const -> Entries
{
    Entries entries;
    for (int row = 0; row < DeepGrid().Rows(); ++row) {
        PlaceInfo info{GetP3DString(row, BuildingGroup, 0), GetP3DString(row, AdjacencyGroup, 0)};
        // Rows are padded to the widest one, so empty items are skipped. "A,Cross,B:C" gives
        // building A, adjacency Cross and targets B and C.
        for (int item = 0; item < DeepGrid().Items(); ++item) {
            if (const std::string& target = GetP3DString(row, TargetGroup, item); !target.empty())
                info.Targets.push_back(target);
        }
        // The name uses the type of the actual object, which keeps rules of different kinds apart
        // even where ID and row agree.
        entries.emplace_back(fmt::format("{}:{}:{}", Engine::TypeName(typeid(*this)), ID, row), std::move(info));
    }
    return entries;
}

void AdjacencyRule::UpdateCaches()
{
    Mode().UpdateBuildLimitCache();
    Mode().UpdateBuildRecommendCache();
}

void TG_S_TuiJianXiangLin::Register(const std::string& entry, const PlaceInfo& info)
{
    Mode().AddBuildRecommend(entry, info);
}

void TG_S_TuiJianXiangLin::Unregister(const std::string& entry)
{
    Mode().RemoveBuildRecommend(entry);
}

void TG_S_TuiJianXiangLin::UpdateCaches()
{
    // Recommendations leave the build limits untouched, so only their own cache is renewed.
    Mode().UpdateBuildRecommendCache();
}

auto TG_S_TuiJianXiangLin_BaoHanLeiXing::ReadEntries() const -> Entries
{
    Entries entries;
    for (int row = 0; row < DeepGrid().Rows(); ++row) {
        // The third group holds a classification code here, not building keys. Each building that
        // carries the code gets an entry of its own; a code that no building carries gives none.
        const int code = GetP3DInt(row, TargetGroup, 0);
        for (const cfg::data::Build& target : Manager::GameTables().TBBuild.DataList) {
            if (!::Tools::Has(target.Classifieds, code))
                continue;
            entries.emplace_back(
                fmt::format("TG_S_TuiJianXiangLin:{0}:{1}:{2}", ID, row, target.Key),
                PlaceInfo{GetP3DString(row, BuildingGroup, 0), GetP3DString(row, AdjacencyGroup, 0), {target.Key}});
        }
    }
    return entries;
}

void TG_S_XiangLin::Register(const std::string& entry, const PlaceInfo& info)
{
    Mode().AddBuildLimit(entry, info);
}

void TG_S_XiangLin::Unregister(const std::string& entry)
{
    Mode().RemoveBuildLimit(entry);
}

void TG_S_XiangLin_ZhuiJia::Register(const std::string& entry, const PlaceInfo& info)
{
    // Additions have their own pair of calls in the mode, so an entry made here must also leave
    // through `RemoveBuildLimitAdd`.
    Mode().AddBuildLimitAdd(entry, info);
}

void TG_S_XiangLin_ZhuiJia::Unregister(const std::string& entry)
{
    Mode().RemoveBuildLimitAdd(entry);
}

void TG_S_XiangLin_YiChu::Register(const std::string& entry, const PlaceInfo& info)
{
    Mode().AddBuildLimitMins(entry, info);
}

void TG_S_XiangLin_YiChu::Unregister(const std::string& entry)
{
    Mode().RemoveBuildLimitMins(entry);
}

void TG_S_ZengJiaJianZhuXingWei::Validate()
{
    RequireEditable(ReadEdit(*this, 0));
}

void TG_S_ZengJiaJianZhuXingWei::OnEnable()
{
    Mode().AddBuildTrigger2D(fmt::format("TG_S_ZengJiaJianZhuXingWei:{0}", ID), ReadEdit(*this, 0));
    Mode().UpdateBuildTriggers();
}

void TG_S_ZengJiaJianZhuXingWei::OnDisable()
{
    // The name alone is enough to withdraw the edit; the parameters are not read again.
    Mode().RemoveBuildTrigger2D(fmt::format("TG_S_ZengJiaJianZhuXingWei:{0}", ID));
    Mode().UpdateBuildTriggers();
}

} // namespace Game::Trigger::Game
