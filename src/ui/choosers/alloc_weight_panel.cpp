/*
 * Edits the building order on the displayed items alone. OnShow fills them from the run, the
 * arrows and the switch button exchange the buildings of two items, and ShownOrder reads the items
 * back into the one list that the save methods store. Changes of the selection go through
 * SetSelectIndex, which also resets the frames and arrows.
 */
#include "ui/choosers/alloc_weight_panel.h"

#include "config/config_manager.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "services/app_save_manager.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"

#include <fmt/format.h>

namespace UI::Panels {
namespace {

using AllocWeight::AllocBuildItem;

GameModeDefaultSave& Run()
{
    return *GameModeDefault::Running().Save;
}

void SwapBuilds(AllocBuildItem& a, AllocBuildItem& b)
{
    // Refers to the table row and not to the item, so it still names a's old building after a has
    // been given the new one.
    const cfg::data::Build& first = *a.Info;
    a.SetBuild(*b.Info);
    b.SetBuild(first);
}

} // namespace

void AllocBuildItem::SetBuild(const cfg::data::Build& build)
{
    // Only the address is kept, so the row must outlive the item.
    Info = &build;
    BuildImage->SetSprite(Sprites::OfBuilding(build));
    BuildTitle->SetText(build.Name);
}

void AllocWeightPanel::OnInitialized()
{
    CloseBtn->Clicked += {this, &AllocWeightPanel::Hide};
    FreeSaveBtn->Clicked += {this, &AllocWeightPanel::Save};
    InstantSaveBtn->Clicked += {this, &AllocWeightPanel::SaveInstantly};
    GlobalSaveBtn->Clicked += {this, &AllocWeightPanel::SaveGlobally};
    SwitchBaseBtn->Clicked += {this, &AllocWeightPanel::OnSwitchBaseBtn};
}

void AllocWeightPanel::OnShow()
{
    PanelBase::OnShow();
    const float cooldown = Run().AllocSaveRemainingTime();
    FreeSaveBtn->SetInteractable(cooldown <= 0);
    FreeSaveText->SetText(cooldown <= 0 ? "" : fmt::format("{}周后可使用", GameTools::TimeToWeekly(cooldown)));

    ListBuilds();
    SetSelectIndex(0);

    // The run has to supply two base buildings, as at() throws for a shorter list. The first is
    // the preferred one, which ShownOrder relies on when it writes the pair back.
    const auto baseKeys = Run().GetBaseBuildAllocBuilds();
    LeftBuild->SetBuild(Manager::GameTables().TBBuild[baseKeys.at(0)]);
    RightBuild->SetBuild(Manager::GameTables().TBBuild[baseKeys.at(1)]);
    ShowBaseChoice();
}

void AllocWeightPanel::ListBuilds()
{
    Content->DestroyChildren();
    // The handles go together with the objects they pointed to, and the item indexes below start
    // from 0 again.
    Builds.clear();
    Arms.clear();
    for (const cfg::data::Build* build : Run().GetBuildAllocBuilds()) {
        // Each item but the first is preceded by an arrow, so four buildings get three arrows.
        if (!Builds.empty())
            Arms.emplace_back(&ArmTemplate->Instantiate(Content.Get()));

        SceneObject& object = BuildTemplate->Instantiate(Content.Get());
        // Read before the item is appended, so it is the item's own place. The click handler can
        // keep a copy because a move exchanges buildings and leaves the items where they are.
        const int index = static_cast<int>(Builds.size());
        object.RequireComponent<Button>().Clicked += {this, [this, index] { SetSelectIndex(index); }};
        Builds.emplace_back(&object.RequireComponent<AllocBuildItem>())->SetBuild(*build);
    }
}

void AllocWeightPanel::SetSelectIndex(int index)
{
    _selectIndex = index;
    OnUpdateSelectIndex();
}

void AllocWeightPanel::OnUpdateSelectIndex()
{
    for (int i = 0; i < std::ssize(Builds); ++i)
        Builds[i]->Node().Find("选中框")->SetActive(i == _selectIndex);

    for (int i = 0; i < std::ssize(Arms); ++i) {
        Button& arrow = Arms[i]->Find("箭头")->RequireComponent<Button>();
        // The first building keeps its place, so nothing passes the first arrow.
        const bool isLocked = i == 0;
        // With item 2 selected, arrow 1 moves it left and arrow 2 moves it right, and the others
        // are disabled. With item 1 selected, arrow 0 is locked and only arrow 1 works.
        const bool isBefore = i == _selectIndex - 1;
        const bool isUsable = !isLocked && (isBefore || i == _selectIndex);
        Arms[i]->Find("锁")->SetActive(isLocked);
        // The picture points left, so a horizontal scale of -1 turns it to the right.
        arrow.Node().SetLocalScale(Vec3(isBefore ? 1 : -1, 1, 1));
        arrow.SetInteractable(isUsable);
        // An arrow's direction depends on the selection, so the old handler must go first;
        // otherwise handlers would pile up and one click would move the building several times.
        arrow.Clicked.Clear();
        if (isUsable)
            arrow.Clicked += {this, isBefore ? &AllocWeightPanel::LeftMoveBuild : &AllocWeightPanel::RightMoveBuild};
    }
}

void AllocWeightPanel::LeftMoveBuild()
{
    MoveSelectedTo(_selectIndex - 1);
}

void AllocWeightPanel::RightMoveBuild()
{
    MoveSelectedTo(_selectIndex + 1);
}

void AllocWeightPanel::MoveSelectedTo(int index)
{
    // Guards only the ends of the list. The fixed place of the first building is kept by the
    // locked arrow in OnUpdateSelectIndex.
    if (index < 0 || index >= std::ssize(Builds))
        return;
    SwapBuilds(*Builds[_selectIndex], *Builds[index]);
    // The selection follows the moved building, so repeated clicks carry the same one further.
    SetSelectIndex(index);
}

void AllocWeightPanel::OnSwitchBaseBtn()
{
    SwapBuilds(*LeftBuild, *RightBuild);
    ShowBaseChoice();
}

void AllocWeightPanel::ShowBaseChoice()
{
    SwitchBaseText->SetText("当前选择：" + LeftBuild->Info->Name + "优先");
}

std::vector<const cfg::data::Build*> AllocWeightPanel::ShownOrder() const
{
    std::vector<const cfg::data::Build*> order;
    for (const auto& item : Builds)
        order.push_back(item->Info);
    // The base pair comes last, preferred one first: items A, B, C with D on the left and E on the
    // right give A, B, C, D, E.
    order.push_back(LeftBuild->Info);
    order.push_back(RightBuild->Info);
    return order;
}

void AllocWeightPanel::Save()
{
    // Only the free save records its time, and not in a tutorial; the other two leave that time
    // alone.
    if (!Run().GetIsTutorial())
        Run().SetAllocSaveTime(Run().GetTime());
    SaveInstantly();
}

void AllocWeightPanel::SaveInstantly()
{
    Run().SetBuildAllocInts(ShownOrder());
    Toast("保存成功");
    Hide();
}

void AllocWeightPanel::SaveGlobally()
{
    Run().SetBuildAllocInts(ShownOrder());
    AppSaveManager::Instance().SetBuildAllocInts(ShownOrder());
    // The run already has the new order here; the result of TrySave decides only whether the
    // message appears.
    if (AppSaveManager::Instance().TrySave())
        Toast("保存成功");
    Hide();
}

} // namespace UI::Panels
