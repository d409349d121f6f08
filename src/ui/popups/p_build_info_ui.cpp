/*
 * Fills the box of one placed building and carries out its buttons. RefreshInfo stores a handle to
 * the building and decides which buttons are visible; the handlers bound in OnCreated run later,
 * and pausing and demolishing go through that handle. Demolition takes two steps: OnDemolish
 * refuses or asks a question, and the free function Demolish, handed to the message box as its
 * action, removes the building and pays the refund. Each step tests its handles again, because
 * time passes between them.
 */
#include "ui/popups/p_build_info_ui.h"

#include "config/config_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/audio/audio_manager.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/run_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/kind_support.h"
#include "gas/game/attribute_sets.h"
#include "ui/common/explain.h"
#include "ui/common/sprites.h"
#include "ui/descriptions/descriptions.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/popups/popup_info_panel.h"

#include <fmt/format.h>

namespace UI::Panels {
namespace {

namespace BuildKeys = Manager::BuildKeys;

// A capacity of 0 drops the entry altogether. The trailing space separates the entries, since
// RefreshInfo joins three of them directly: 3 soldiers of 5 and no other capacity gives just the
// icon and "3/5 ".
std::string HeadCount(std::string_view icon, int count, int capacity)
{
    return capacity > 0 ? fmt::format("{} {}/{} ", Game::Trigger::SpriteTag(icon), count, capacity) : "";
}

// A null pointer and a block that is no GBuildBlockAchieve both fail the cast and count as not
// complete, so this can serve as a predicate over a whole list of blocks.
bool IsComplete(const GBuildBlockBase* building)
{
    const auto* built = dynamic_cast<const GBuildBlockAchieve*>(building);
    return built && built->Stage() == GBuildStage::Completion;
}

// Decides whether the demolish button is shown. A finished construction workshop needs at least
// two finished ones in the town: with one finished and one still being built the count is 1 and
// the answer is no. An unfinished workshop may go, as its removal leaves the finished count as it
// was.
bool MayDemolish(const GameModeDefault& mode, const GBuildBlockBuilder& building)
{
    // Either statue needs the same enabled row, the one with the key 黄金圣像.
    if (building.HasKey(BuildKeys::ShengXiang) || building.HasKey(BuildKeys::HuangJinShengXiang))
        return std::ranges::any_of(mode.TechsOutsiderEnables, [](const auto* row) { return row->Key == "黄金圣像"; });
    // Without a construction workshop nothing could ever be built again.
    if (building.HasKey(BuildKeys::JianZhuGongFang) && IsComplete(&building))
        return std::ranges::count_if(mode.GetBuildsByInfo(BuildKeys::JianZhuGongFang), IsComplete) >= 2;
    return true;
}

void Demolish(Handle<GBuildBlockBuilder> building, Handle<PopupInfoPanel> host)
{
    // Current is tested for null because the question may be answered after the run has ended;
    // RefreshInfo can use the reference from Running, as it is called with a live building.
    GameModeDefault* mode = GameModeDefault::Current();
    if (!mode || !building)
        return;
    Manager::AudioManager::Instance().PlaySfx("jianzaowancheng.wav");
    // Position and table row are fetched before the removal, because the refund below still needs
    // them when the building handle may no longer lead anywhere.
    const Vec3 position = building->Node().Position();
    const cfg::data::Build& row = *building->Info;
    // A refused removal ends here, with no refund and the box still open.
    if (!mode->RemoveBuild(*building, true, false))
        return;

    const float percent = mode->Attribute().GWChaiChuCaiLiao.CurrentValue();
    GameTools::AddResourceInTips(GameTools::Ratio(GameTools::GetCost(row), percent), position);
    if (host)
        host->Hide();
}

} // namespace

void PBuildInfoUI::OnCreated()
{
    LeftButton->Clicked += {this, &PBuildInfoUI::OnSwitchWork};
    LeftZBGZButton->Clicked += {this, &PBuildInfoUI::OnShowEquipmentRules};
    RightButton->Clicked += {this, &PBuildInfoUI::OnDemolish};
}

void PBuildInfoUI::RefreshInfo(GBuildBlockBuilder& builder)
{
    const GameModeDefault& mode = GameModeDefault::Running();
    Builder = &builder;

    // The two left buttons exclude each other: the pause button needs worker places, the rules
    // button needs a barracks without them. A building with neither shows no left button, and a
    // country that cannot pause work by hand hides the pause button too.
    const bool takesWorkers = builder.JuMinWorkerMax() > 0;
    LeftZBGZButton->Node().SetActive(!takesWorkers && builder.HasKey(BuildKeys::JunYing));
    LeftButton->SetLabel(builder.IsWorker() ? "暂停工作" : "开始工作");
    LeftButton->Node().SetActive(takesWorkers && CountryHelper::CanPauseWorkManually(mode.Save->GetCountry()));
    RightButton->Node().SetActive(MayDemolish(mode, builder));

    Title->SetText(builder.Info->Name);
    Picture->SetSprite(Sprites::OfBuilding(*builder.Info));
    LeftDes->SetText(Descriptions::LeftText(builder));
    RightDes->SetText(Descriptions::RightText(builder));
    BText->SetText(HeadCount("JuMinWorker", builder.JuMinWorker(), builder.JuMinWorkerMax()) +
                   HeadCount("ZhuFang", mode.GetZhuFangRenShuCount(builder), builder.JuMinMax()) +
                   HeadCount("JunYing", mode.GetJunYingRenShuCount(builder), builder.ShiBingMax()));
}

// Closes the box instead of refreshing it, since the label was chosen from the state before the
// switch.
void PBuildInfoUI::OnSwitchWork()
{
    if (Builder)
        Builder->SetIsWorker(!Builder->IsWorker());
    Root->Hide();
}

void PBuildInfoUI::OnShowEquipmentRules()
{
    Explain("装备规则", "军营内的士兵只会使用上下左右相邻建筑内生产的装备。如果武器库存数量不足，士兵不会出战。"
                        "远程武器的优先级最高，骑兵（马棚）次之。板甲可以和链甲或皮甲同时装备。"
                        "但是链甲和皮甲不可以同时装备。骑兵只能装备一种马甲。");
    Root->Hide();
}

void PBuildInfoUI::OnDemolish()
{
    // A building that has gone while the box was open asks nothing; the box just closes.
    if (!Builder) {
        Root->Hide();
        return;
    }
    const auto ask = [this](std::string_view title, std::string_view question) {
        // The action holds its own copies of both handles rather than this, because it runs after
        // the question is answered, when the box itself may have been destroyed.
        const auto demolish = [building = Builder, host = Root] { Demolish(building, host); };
        GetUI<MessageBoxPanel>().Refresh(title, question, ThenClose(demolish)).Show();
    };

    // The order matters: a food producer gets the stronger warning before anything else is
    // considered, yet can still be demolished. A barracks during 战斗中 gets only a toast, and its
    // box stays open. Whatever remains gets the ordinary question.
    if (Builder->HasClass(Manager::BuildClassifiedsEnum::产食物建筑))
        ask("警告", "拆除生产食物的建筑可能导致人口减少，进一步引发建筑的连锁停用。不建议停用或拆除此类建筑。");
    else if (Builder->HasKey(BuildKeys::JunYing) && RunTools::IsCycleIn(DBattleStageProcedure::Procedure::战斗中))
        Toast("军营内有士兵出征，不能拆除。");
    else
        ask("拆除", "拆除建筑仅返还部分建筑材料。可以通过研究拆除相关的科技降低拆除损耗。是否确定拆除该建筑？");
}

} // namespace UI::Panels
