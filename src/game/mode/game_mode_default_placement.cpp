/*
 * Guides the player from picking a building to placing it. ShowTooltips marks the tiles,
 * OnPlaceBuild then handles both dragging and dropping, and HideTooltips clears the markers and
 * the preview. Walls take their own path through a PoSunChengQiangBuild piece, while other
 * buildings use the tile markers and the shared preview in TempBuild. Both paths call TryPay as
 * the last condition before they build, because it takes the resources.
 */
#include "config/config_manager.h"
#include "foundation/events/ui_events.h"
#include "foundation/tools/list_tools.h"
#include "game/board/g_tooltip_block.h"
#include "game/buildings/place_countdown_effect.h"
#include "game/buildings/wall_builds.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"

namespace Game::Modes::Default {
namespace {

namespace Keys = Manager::BuildKeys;

bool IsWall(const cfg::data::Build& row)
{
    constexpr std::array walls{Keys::MuChengQiang, Keys::ShiChengQiang, Keys::ZhuanChengQiang,
                               Keys::KuLouZhuanChengQiang};
    return Tools::Has(walls, row.Key);
}

bool IsDock(const cfg::data::Build& row)
{
    constexpr std::array docks{Keys::YuMinXiaoWu, Keys::DiaoYuMaTou, Keys::LueJinMaTou, Keys::MaoYiMaTou};
    return Tools::Has(docks, row.Key);
}

std::string NoRoomText(const PlaceAllInfo* rules)
{
    // Without neighbour rules the board itself is full, so the text names no buildings.
    if (!rules || rules->All.empty())
        return "没有空地";
    std::vector<std::string> groups;
    for (const PlaceAllInfo::Group& group : rules->All) {
        std::vector<std::string> names;
        for (const std::string& key : group)
            names.push_back(Manager::GameTables().TBBuild[key].Name);
        groups.push_back(Engine::Join(names, "或"));
    }
    return Engine::Join(groups, "，") + "周围没有空地。";
}

} // namespace

void GameModeDefault::ShowTooltips(const Event::GameShowTooltips& data)
{
    const BuildRow& info = *data.Info;
    if (IsWall(info)) {
        ShowChengQiangPrompt();
        return;
    }
    std::vector<Vec2i> allowed = GetAllowTiles(info);
    // Reserved tiles must go before the markers are updated, so that they show as forbidden and an
    // emptied list leads to the toast below.
    std::erase_if(allowed, [&](Vec2i tile) { return IsReservedForDocks(info, tile); });
    UpdateTooltip(info, allowed);
    if (allowed.empty())
        GameTools::Toast(NoRoomText(GetAdjacentBuilds(&info)));
    TooltipBlock->SetActive(true);
}

// Only informs the player: the toasts do not stop the prompt, and OnChengQiangPlace tests both
// conditions again before it builds.
void GameModeDefault::ShowChengQiangPrompt()
{
    if (IsChengQiangBuildStage())
        GameTools::Toast("目前已有城墙正在建造中。");
    if (!IsPeace())
        GameTools::Toast("战斗阶段无法建造城墙。");
    // The cast gives null both when there is no piece and when it is of another class, so one test
    // covers the two cases.
    if (const auto* piece = dynamic_cast<PoSunChengQiangBuild*>(GetOnePoSunChengQiang())) {
        piece->HideBuildImage();
        piece->ShowBuildPrompt();
    }
}

void GameModeDefault::HideTooltips(const Event::GameHideTooltips& /*data*/)
{
    TooltipBlock->SetActive(false);
    DropPreview();
    // Resets every piece and not just the prompted one, since GetOnePoSunChengQiang need not be
    // asked again for the same piece.
    for (GBuildBlockBase* build : GetAllPoSunChengQiang()) {
        if (const auto* piece = dynamic_cast<PoSunChengQiangBuild*>(build)) {
            piece->ShowBuildImage();
            piece->HideBuildPrompt();
            piece->HideNextBuildUI();
        }
    }
}

void GameModeDefault::UpdateTooltip(const BuildRow& build, const std::vector<Vec2i>& allows)
{
    Block->For([&](Vec2i tile) {
        auto& marker = *GetBlockInfo(tile).Tooltip;
        // The forbidden case comes first, so a recommended tile that may not be used is not shown
        // green. ShowPreview later reads the marker's Type to decide whether the preview is
        // visible.
        if (!Tools::Has(allows, tile))
            marker.ShowForbid();
        else if (IsBuildRecommend(build.Key, tile))
            marker.ShowGreen();
        else
            marker.ShowYellow();
    });
}

bool GameModeDefault::IsChengQiangBuildStage() const
{
    const Buildings walls = GetTbBuildByGBuildBlockByClassifiedsId({Manager::BuildType::ChengQiang});
    return std::ranges::any_of(walls, [](const GBuildBlockBase* build) {
        const auto* wall = dynamic_cast<const GBuildBlockAchieve*>(build);
        // The cast filters out entries that have no stage. A single wall in the Build stage is
        // enough to hold back the next one.
        return wall && wall->Stage() == GBuildStage::Build;
    });
}

void GameModeDefault::OnPlaceBuild(const Event::GamePlaceBuild& data)
{
    if (IsWall(*data.Info))
        OnChengQiangPlace(data);
    else
        OnBuildDefaultPlace(data);
}

void GameModeDefault::OnBuildDefaultPlace(const Event::GamePlaceBuild& data)
{
    const BuildRow& info = *data.Info;
    const Vec2i tile = Block->WorldToGrid(data.World);
    // While dragging over the board only the preview changes. Dragging off the board falls
    // through, drops the preview and ends at the next return, so the code after that return runs
    // for a real drop only.
    if (!data.IsPlace && tile != NoTile) {
        ShowPreview(info, tile);
        return;
    }

    DropPreview();
    if (tile == NoTile || !IsAllowPlaced(tile))
        return;
    if (IsReservedForDocks(info, tile))
        GameTools::Toast("该位置只能建造渔民小屋、钓鱼码头、劫掠码头或贸易码头");
    else if (TryPay(info))
        PutPlayerBuild(info, tile);
}

void GameModeDefault::ShowPreview(const BuildRow& info, Vec2i tile)
{
    using Marker = Game::Block::GTooltipBlock;
    Marker& marker = *GetBlockInfo(tile).Tooltip;
    // Markers are all shown again before the current one is hidden, which brings back the marker
    // of the tile the drag has just left.
    Block->For([this](Vec2i any) { GetBlockInfo(any).Tooltip->Show(); });
    marker.Hide();

    // The preview is reused while the same row is dragged and replaced when the row changes. If
    // creation fails, DropPreview has already cleared TempBuild, so the next move tries again.
    if (!TempBuild || TempBuild->Info != &info) {
        DropPreview();
        GBuildBlockAchieve* preview = GameTools::ToGBuildBlockAchieve(info, BuildBlock.Get());
        if (!preview)
            return;
        preview->UpdateIcon();
        if (auto* countdown = preview->Node().GetComponentInChildren<UI::Effect::PlaceCountdownEffect>())
            countdown->SetShow(false);
        TempBuild = preview;
    }
    TempBuild->Node().SetActive(marker.Type == Marker::TypeBlock::Green || marker.Type == Marker::TypeBlock::Yellow);
    TempBuild->Node().SetLocalPosition(Vec3(Block->GetXY(tile), 0));
}

void GameModeDefault::DropPreview()
{
    if (TempBuild)
        TempBuild->Node().Destroy();
    // Clearing the handle makes a second call harmless and lets ShowPreview see that it must
    // create a new object.
    TempBuild = nullptr;
}

void GameModeDefault::OnChengQiangPlace(const Event::GamePlaceBuild& data)
{
    const Vec2i tile = Block->WorldToGrid(data.World);
    auto* piece = dynamic_cast<PoSunChengQiangBuild*>(GetOnePoSunChengQiang());
    if (IsChengQiangBuildStage() || !IsPeace() || !piece || tile == NoTile)
        return;

    const bool isOnPiece = GetBlockInfo(tile).Build == piece;
    if (data.IsPlace) {
        // The position is tested before TryPay, so a drop beside the piece costs nothing.
        if (isOnPiece && TryPay(*data.Info)) {
            RemoveBuild(*piece);
            // The drop chooses the column, while the wall's row is always the center one.
            PutPlayerBuild(*data.Info, {tile.x, BoardRows::Center});
        }
    } else if (isOnPiece) {
        piece->HideBuildPrompt();
        piece->ShowNextBuildUI(*data.Info);
    } else {
        piece->ShowBuildPrompt();
        piece->HideNextBuildUI();
    }
}

bool GameModeDefault::IsReservedForDocks(const BuildRow& info, Vec2i tile) const
{
    // Holds for one row of the board and for the country that IsWeiJing accepts; docks may still
    // go there.
    return tile.y == BoardRows::FirstOfTown && CountryHelper::IsWeiJing(Save->GetCountry()) && !IsDock(info);
}

bool GameModeDefault::TryPay(const BuildRow& info)
{
    // A true result means the cost has been taken, so a caller must go on to build.
    const bool isPaid = Save->MinsResources(GameTools::GetCost(info));
    if (!isPaid)
        GameTools::Toast("资源不足无法放置");
    return isPaid;
}

} // namespace Game::Modes::Default
