/*
 * Runs the buttons that float over buildings: clearing a ruin, restoring a statue or building a
 * road. An entry in the building's row names the template and its argument, and OnArgs binds the
 * button to its building. A click opens a confirmation dialog; the statues and the road share one
 * path from Offer to CarryOut, driven by the constant Repair values.
 */
#include "ui/ingame/board/board_buttons.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"

#include <fmt/core.h>

namespace UI::Panels::PGameModeDefault::BuildUI {
namespace {

constexpr std::string_view EntryPrefix = "UI:";

/// An offer to turn a broken building into a whole one.
struct Repair {
    /// Of the dialog and of its confirm button.
    std::string_view Title;
    /// "{}" stands for whether the run can pay.
    std::string_view Text;
    // Key of the resource that is paid, and also the name of the sprite shown beside the price.
    std::string_view Resource;
    int Price = 0;
    std::string_view NewBuild;
    /// A technology that comes with it.
    std::string_view Tech{};
    // Leaves out the sound that CarryOut plays when the work is done.
    bool IsSilent = false;
};

constexpr Repair HolyStatue{
    .Title = "修复圣像",
    .Text = "消耗30石头修复圣像，当前石头数量{}"
            "。修复圣像后直接解锁建筑魔法小屋，可以生产魔法值，转化为火球、雷击、治疗等法术。",
    .Resource = Manager::ResourceKeys::Stone,
    .Price = 30,
    .NewBuild = Manager::BuildKeys::ShengXiang,
    .Tech = "魔法小屋",
};

constexpr Repair EmperorStatue{
    .Title = "修复始皇像",
    .Text = "消耗30黄金修复始皇像，当前黄金数量{}。修复始皇像后该建筑会为5×5范围内的建筑提供30%的工作效率加成。",
    .Resource = Manager::ResourceKeys::HuangJin,
    .Price = 30,
    .NewBuild = Manager::BuildKeys::ShiHuanXiang,
};

constexpr Repair Road{
    .Title = "建设道路",
    .Text = "消耗20木头建设道路，当前木头数量{}"
            "。修路后该地块会变为侧门，可以在其旁边建设驿站，如果在局外完成研究可建设更多建筑。",
    .Resource = Manager::ResourceKeys::Wood,
    .Price = 20,
    .NewBuild = Manager::BuildKeys::CeMen,
    .IsSilent = true,
};

void PlayDoneSound()
{
    Manager::AudioManager::Instance().PlaySfx("jianzaowancheng.wav");
}

// Asked when the dialog opens and again on confirmation, since the first answer may be out of date
// by then.
bool CanPay(const Repair& repair)
{
    return GameModeDefault::Running().Save->GetResource(repair.Resource) >= repair.Price;
}

void CarryOut(const Repair& repair, GBuildBlockAchieve& broken)
{
    if (!CanPay(repair)) {
        Toast("资源不足");
        return;
    }
    GameModeDefault& mode = GameModeDefault::Running();
    const cfg::Tables& tables = Manager::GameTables();
    // Tile and row are read before RemoveBuild, because both are needed once the building is off
    // the board.
    const Vec2i tile = broken.XY;
    const cfg::data::Build& brokenRow = *broken.Info;

    mode.Save->AddResource(repair.Resource, -repair.Price);
    mode.RemoveBuild(broken);
    if (!repair.Tech.empty())
        mode.OnSaveTechAndUpdate(tables.TBTechs[repair.Tech]);
    if (!repair.IsSilent)
        PlayDoneSound();

    GBuildBlockAchieve* placed = mode.PutNewBuild(tables.TBBuild[repair.NewBuild], tile);
    if (!placed) {
        // Rules that refuse the new building must not cost the player the old one, or the price.
        mode.Save->AddResource(repair.Resource, repair.Price);
        placed = mode.PutNewBuild(brokenRow, tile, false);
    }
    placed->BuildSuccess();
}

/// A dialog action that does nothing when the building has gone while the dialog was open.
DialogAction WithBuilding(const Handle<GBuildBlockBase>& build, std::function<void(GBuildBlockAchieve&)> work)
{
    // Captures the handle instead of a reference, so the building is looked up again when the
    // player confirms. One that is there but not initialised is skipped too.
    return ThenClose([build, work = std::move(work)] {
        auto* building = build.As<GBuildBlockAchieve>();
        if (building && building->IsInit())
            work(*building);
    });
}

void Offer(const Repair& repair, const Handle<GBuildBlockBase>& build)
{
    // With 20 stone against a price of 30, CanPay is false, so IsShowOkSuo is set and the text
    // says "不足" (not enough) instead of "充足" (plenty). The confirm action is passed in either
    // case, and CarryOut repeats the check.
    const MessageBoxInfo info{
        .IsShowOkSuo = !CanPay(repair),
        .OkTopText = fmt::format(R"(<voffset=0.2em><size="15"><sprite name="{}"></size></voffset> {})", repair.Resource,
                                 repair.Price),
    };
    const std::string text = Engine::ReplaceAll(repair.Text, "{}", info.IsShowOkSuo ? "不足" : "充足");
    // The Repair is copied into the action, which outlives this call; its string views refer to
    // static text and stay valid.
    const auto confirm = WithBuilding(build, [repair](GBuildBlockAchieve& broken) { CarryOut(repair, broken); });
    GetUI<MessageBoxPanel>().Refresh(repair.Title, text, repair.Title, confirm, "取消修复", {}, info).Show();
}

} // namespace

// The result points into the row's own list and must not be used after that list changes or goes.
const std::string* BoardButtonEntry::FindIn(const cfg::data::Build& row)
{
    for (const std::string& entry : row.TipSceneIcon) {
        if (entry.starts_with(EntryPrefix))
            return &entry;
    }
    return nullptr;
}

// The entry must start with the prefix, as those from FindIn do: its length is cut off without a
// check.
BoardButtonEntry BoardButtonEntry::Parse(std::string_view entry)
{
    std::vector<std::string> items = Engine::Split(entry.substr(EntryPrefix.size()), ",");
    // Makes both indexes below valid: "UI:A" gives the template A with an empty argument, and
    // "UI:A,B,C" gives A and B and drops the rest.
    items.resize(2);
    return {Engine::Template::AddressOf("Prefabs/Panels/GameModeDefaultPanel/BuildUI/" + items[0]), items[1]};
}

void BuildUIBase::OnCStart()
{
    // Both connections go through the wiring, so the Clear in OnCDestroy ends them together.
    _wiring.Bind(Node().RequireComponent<Button>().Clicked, this, &BuildUIBase::OnBtnClick);
    _wiring.Listen(this, &BuildUIBase::OnGameStageIndexUpdate);
}

void BuildUIBase::OnArgs(GBuildBlockBase& build, std::string_view /*args*/)
{
    Build = build;
    // Called directly, because a button taken from the pool would otherwise keep its former
    // visibility until the next stage message.
    OnGameStageIndexUpdate();
}

void BuildUIBase::OnGameStageIndexUpdate(const Event::GameStageIndexUpdate&)
{
    const GameModeDefault& mode = GameModeDefault::Running();
    const int wallColumn = mode.YesStageXTile.at(static_cast<std::size_t>(mode.Save->GetStageIndex()));
    // The wall's own column is outside: with the wall at 12, a building at x = 11 shows its button
    // and one at 12 does not. A button without a building counts as outside too.
    const bool isInTown = Build && Build->XY.x < wallColumn;

    auto& group = Node().RequireComponent<CanvasGroup>();
    // Alpha alone would leave an unseen button that still takes touches, so input is switched
    // along with it.
    group.Alpha = isInTown ? 1 : 0;
    group.BlocksInput = isInTown;
}

void ChaiChuBuildUI::OnBtnClick()
{
    // Runs only on confirmation and takes no price, unlike the repairs.
    const DialogAction clear = WithBuilding(Build, [](GBuildBlockAchieve& ruin) {
        PlayDoneSound();
        GameModeDefault::Running().RemoveBuild(ruin);
    });
    GetUI<MessageBoxPanel>().Refresh("拆除废墟", "确认拆除后，废墟会立即消失。", "拆除", clear, "取消拆除", {}).Show();
}

void XiuFuBuild::OnArgs(GBuildBlockBase& build, std::string_view args)
{
    NextId = BoardButtonEntry::Parse(args).Argument;
    BuildUIBase::OnArgs(build, args);
}

void XiuFuBuild::OnBtnClick()
{
    // The id comes from the argument of the row's entry; a click with any other id does nothing.
    if (NextId == "圣像")
        OnShengXiang();
    else if (NextId == "始皇像")
        OnQinShiHuan();
}

void XiuFuBuild::OnShengXiang()
{
    Offer(HolyStatue, Build);
}

void XiuFuBuild::OnQinShiHuan()
{
    Offer(EmperorStatue, Build);
}

void XiuLuBuildUI::OnArgs(GBuildBlockBase& build, std::string_view args)
{
    constexpr int topRow = 6;
    BuildUIBase::OnArgs(build, args);
    // Set at each binding, since a pooled button may still carry the offset of an earlier
    // building. Row 6 gets 0, the other rows get 50.
    NodeRect->SetAnchoredPosition({0, build.XY.y == topRow ? 0 : 50});
}

void XiuLuBuildUI::OnBtnClick()
{
    Offer(Road, Build);
}

} // namespace UI::Panels::PGameModeDefault::BuildUI
