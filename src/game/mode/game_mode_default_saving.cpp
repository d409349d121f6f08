#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template_source.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/mode/template_paths.h"
#include "game/save/run_ranges.h"
#include "gas/game/attribute_sets.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/save_failed_panel.h"

namespace Game::Modes::Default {
namespace {

constexpr int StartingStock = 30;
constexpr int AutoSaveSlot = 0;
/// A building of this kind takes its whole column.
constexpr int WholeColumn = 1;

Save::BuildInfoSave Record(const GBuildBlockBase& build)
{
    Save::BuildInfoSave record{.X = build.XY.x, .Y = build.XY.y};
    if (build.Info)
        record.Info = build.Info->Key;
    if (const auto* achieve = dynamic_cast<const GBuildBlockAchieve*>(&build)) {
        record.JuMinWorker = achieve->JuMinWorker();
        record.Stage = static_cast<int>(achieve->Stage());
    }
    if (const auto* builder = dynamic_cast<const GBuildBlockBuilder*>(&build))
        record.IsNotWorker = !builder->IsSwitchedOn();
    return record;
}

/// What the player has researched, but for what reaches every run when it starts or loads.
Save::KeyList StartingResearch()
{
    const auto researched = AppSaveManager::Instance().GetResultTechOutsiders();
    Save::KeyList keys;
    for (const auto& tech : Manager::GameTables().TBTechsOutsider.DataList) {
        if (!tech.IsImmediately && Tools::Has(researched, tech.Key))
            keys.push_back(tech.Key);
    }
    return keys;
}

/// Continuing puts up the buildings in the order of the record, and leaves out an entry that names no building or that
/// cannot stand where it is; a later one takes the tiles of an earlier one. It refuses a town that would fall in its
/// first seconds, and whose settlement would delete the save: more left out than put up, or no wall left standing.
/// Answered here from the record alone, so that a run that it refuses is never listed or taken in.
std::optional<std::string> FindUnbuildableTown(const std::vector<Save::BuildInfoSave>& builds,
                                               const GameModeDefault::RunBoard& board)
{
    const auto& rows = Manager::GameTables().TBBuild;
    const auto isWall = [](const cfg::data::Build& row) {
        return Tools::Has(row.Classifieds, Manager::BuildType::ChengQiang);
    };
    const auto isOnBoard = [&](Vec2i tile) {
        return tile.x >= 0 && tile.x < board.Tiles.x && tile.y >= 0 && tile.y < board.Tiles.y;
    };
    int restored = 0;
    int skipped = 0;
    // The entry that stands on each tile, and the row of each entry put up.
    std::vector<int> standing(static_cast<std::size_t>(board.Tiles.x * board.Tiles.y), -1);
    std::vector<const cfg::data::Build*> putUp;
    for (const Save::BuildInfoSave& saved : builds) {
        if (!saved.Info)
            continue;
        const cfg::data::Build* row = rows.GetOrDefault(*saved.Info);
        const Vec2i tile(saved.X, saved.Y);
        if (!row || !isOnBoard(tile) || (isWall(*row) && !Tools::Has(board.Walls, tile.x))) {
            ++skipped;
            continue;
        }
        ++restored;
        const int entry = static_cast<int>(putUp.size());
        putUp.push_back(row);
        const auto occupy = [&](Vec2i covered) {
            int& here = standing[static_cast<std::size_t>(covered.y * board.Tiles.x + covered.x)];
            // The building that stood here goes from every tile that it took.
            if (here >= 0)
                std::ranges::replace(standing, here, -1);
            here = entry;
        };
        if (row->PutType == WholeColumn) {
            for (int y = 0; y < board.Tiles.y; ++y)
                occupy({tile.x, y});
        } else {
            occupy(tile);
        }
    }
    const bool hasWall = std::ranges::any_of(standing, [&](int entry) { return entry >= 0 && isWall(*putUp[entry]); });
    if (!hasWall || skipped > restored)
        return fmt::format("the save restores {} of {} buildings and {} wall", restored, restored + skipped,
                           hasWall ? "a" : "no");
    return std::nullopt;
}

} // namespace

void GameModeDefault::InitNewRun()
{
    Save->SetNextKeJiZhi(Save::GameModeDefaultSave::FirstDrawPoints);
    Save->SetNextMoFaZhi(Save::GameModeDefaultSave::FirstDrawPoints);
    Save->AddResource(Manager::ResourceKeys::Wood, StartingStock);
    Save->AddResource(Manager::ResourceKeys::Stone, StartingStock);
    Save->SetLevel(Info.Level);
    Save->SetIsTutorial(Info.IsTutorial);
    Save->SetCountry(Info.Country);
    if (!CountryHelper::IsHuaXia(Info.Country))
        Save->GetMSkill() = {"火球技能", "雷击技能", "治疗技能"};
    Save->GetTechsOutsiders() = Info.IsTutorial ? Save::KeyList{"援军"} : StartingResearch();
    if (CountryHelper::IsWeiJing(Info.Country))
        Save->GetKeJis() = {"投矛", "大盾"};
}

GameModeDefault::RunBoard GameModeDefault::MapBoard()
{
    const Engine::DataNode map = Engine::ExpandTemplateSource(Engine::Assets().ReadData(TemplatePaths::Map(MapName)));
    // The mode names its board among the children.
    const Engine::DataNode& name = map.At("GameModeDefault").At("Block");
    for (const Engine::DataNode& child : map["children"].AsList()) {
        const Engine::DataNode* block = child.Find("GBlockGeneral");
        if (block && child["name"].IsScalar() && child["name"].AsText() == name.AsText()) {
            Vec2i tiles{0};
            Engine::ReadValue(block->At("XYCount"), tiles);
            return {.Walls = {StageWalls.begin(), StageWalls.end()}, .Tiles = tiles};
        }
    }
    name.Fail("the map has no board of that name");
}

void GameModeDefault::ReadRun(Save::GameModeDefaultSave& save, std::string_view text, const RunBoard& board)
{
    if (!save.ReadJson(text) || !save.Save.Builds)
        throw Engine::DataError("the save holds no run");
    // The country becomes part of template addresses.
    if (!Tools::Has(CountryHelper::AllCountries, save.GetCountry()))
        throw Engine::DataError("the save names an unknown country");
    // The record reads any value, but a run that no game reaches is refused here as a damaged save, before any of it
    // is built or played.
    if (const auto impossible = Save::RunRanges::FindImpossible(save.Save, std::ssize(board.Walls)))
        throw Engine::DataError("the save holds an impossible " + *impossible);
    // Every building stands on a tile of its own, and each entry costs the restore dearly.
    if (std::ssize(save.GetBuilds()) > board.Tiles.x * board.Tiles.y)
        throw Engine::DataError("the save holds more buildings than the board has tiles");
    if (const auto town = FindUnbuildableTown(save.GetBuilds(), board))
        throw Engine::DataError(*town);
}

void GameModeDefault::ReadRun(Save::GameModeDefaultSave& save, std::string_view text) const
{
    ReadRun(save, text, {.Walls = YesStageXTile, .Tiles = {Block->X(), Block->Y()}});
}

void GameModeDefault::LoadRun(std::string_view text)
{
    ReadRun(*Save, text);
}

void GameModeDefault::OnSyncSave()
{
    Save->SetRenKo(Engine::ToInt(Attribute().GJuMin.CurrentValue()));
    Save->SetShiBing(Engine::ToInt(Attribute().GShiBing.CurrentValue()));

    std::vector<Save::BuildInfoSave> builds;
    for (const Handle<GBuildBlockBase>& build : BuildByGBlockInfo.GetAllKeysRaw())
        builds.push_back(Record(*build));
    Save->SetBuilds(std::move(builds));

    Save->GetYiZhanSaves().clear();
    for (const YiZhanInfoRef& slot : GetYiZhanSlotsInSaveOrder())
        Save->GetYiZhanSaves().push_back({.IndexState = slot->IndexState, .Index = slot->Index});

    Save->Save.TutorialIndex = Save->GetIsTutorial() ? GetProcedure<DBeginnerTutorialProcedure>().BTutorialIndex : 1;
}

std::string GameModeDefault::GetSaveData()
{
    OnSyncSave();
    return Save->ToJson();
}

std::string GameModeDefault::GetSaveTitle() const
{
    return Save->SlotTitle(Engine::WallClock::Local());
}

void GameModeDefault::AutoSaveData(bool isLeaving)
{
    try {
        const std::string text = GetSaveData();
        SaveManager::Instance().SaveDataFile(AutoSaveSlot, text, GetSaveTitle());
    } catch (const std::exception& error) {
        Log::Error("[GameModeDefault][AutoSaveData] 自动保存失败 {}", error.what());
        const std::string failure = SaveManager::FailureText(error, "自动保存失败");
        // A game that is loading runs beneath the loading screen, which would outlast most of a toast.
        if (isLeaving || SaveManager::IsLastingFailure(error) || UI::GetUI<UI::Panels::GameLoadingPanel>().IsVisible())
            UI::TellSaveFailure(failure);
        else
            GameTools::Toast(failure);
    }
}

void GameModeDefault::OnSaveUpdate()
{
    if (!Save || !IsPeace() || Save->GetIsTutorial() || Info.IsMainUI)
        return;
    const int due = GameTools::TimeToWeekly(GetTime()) / Save::GameModeDefaultSave::AutoSaveWeeks;
    if (Save->GetAutoSave() < due) {
        Save->SetAutoSave(due);
        AutoSaveData();
    }
}

} // namespace Game::Modes::Default
