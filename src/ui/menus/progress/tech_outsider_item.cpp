/*
 * Shows one node of the research tree and the connectors between nodes. An item derives its state
 * from its row's parents and the researched keys in the profile, and picks the visible mark or
 * button by it. A press on the button tries to pay, records the key, saves, and has the panel
 * render its items again. Connectors are stretched separately, after the layout has given the
 * items their places.
 */
#include "ui/menus/progress/tech_outsider_item.h"

#include "config/config_manager.h"
#include "foundation/tools/list_tools.h"
#include "services/app_save_manager.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/menus/progress/techs_outsider_panel.h"

namespace UI::Panels::TechsOutsider {
namespace {

TechOutsiderItem::State StateOf(const cfg::data::TechsOutsider& row)
{
    const auto researched = AppSaveManager::Instance().GetResultTechOutsiders();
    const auto isResearched = [&](const std::string& key) { return Tools::Has(researched, key); };
    if (isResearched(row.Key))
        return TechOutsiderItem::Researched;
    // One researched parent is enough: with parents A and B and only A researched, the node is
    // open. A row without parents is open from the start.
    const bool isOpen = row.Parents.empty() || std::any_of(row.Parents.begin(), row.Parents.end(), isResearched);
    return isOpen ? TechOutsiderItem::Researchable : TechOutsiderItem::Unreachable;
}

} // namespace

// The handlers are attached here and not in `Render`, which runs on the same item again after each
// press and would add them repeatedly.
void TechOutsiderItem::OnCreated()
{
    YanJiuBtn->Clicked += {this, &TechOutsiderItem::OnClickYanJiuBtn};
    if (IsEnable)
        IsEnable->ValueChanged += {this, &TechOutsiderItem::OnToggleChanged};
}

void TechOutsiderItem::Render(const TreeNodes& keys, const TreeNodeRef& node)
{
    Info = &Manager::GameTables().TBTechsOutsider[keys.GetKey(node)];
    Icon->SetSprite(Sprites::OfIcon(Info->Icon));
    Title->SetText(Info->Name);
    Des->SetText(Info->Des);

    const State state = StateOf(*Info);
    YiYanJiuBtn->SetActive(state == Researched);
    YanJiuBtn->Node().SetActive(state == Researchable);
    JinZhiYanJiu->SetActive(state == Unreachable);
    Node().RequireComponent<Image>().SetSprite(StateSprites.at(state));

    Cost->Render(Info->Cost);
    // Worked out at each render, because research bought at another node changes what can still be
    // paid for.
    YanJiuBtn->SetInteractable(AppSaveManager::Instance().IsEnoughCost(Info->Cost));
}

void TechOutsiderItem::OnClickYanJiuBtn()
{
    if (!Info)
        return;
    AppSaveManager& profile = AppSaveManager::Instance();
    // The order matters: a key that is already researched stops the test before `MinsResources` is
    // reached, so pressing again costs nothing.
    if (!Tools::Has(profile.GetTechOutsiders(), Info->Key) && profile.MinsResources(Info->Cost)) {
        profile.AddTechOutsider(Info->Key);
        Toast("研究成功");
    }
    AppSaveManager::Instance().TrySave();
    // The other nodes need it too, since this key may open its children.
    GetUI<TechsOutsiderPanel>().TechsNodeRender();
}

void TechOutsiderItem::OnToggleChanged(bool isOn)
{
    auto& disabled = AppSaveManager::Instance().GetTechDisabled();
    // The list names what is switched off, so switching on removes the key. The test below keeps a
    // key from being entered twice.
    if (isOn)
        std::erase(disabled, Info->Key);
    else if (!Tools::Has(disabled, Info->Key))
        disabled.push_back(Info->Key);
}

void TechLine::Reach(SceneObject& first, SceneObject& second)
{
    // The three heights are taken in the line's own space, so they can be subtracted from each
    // other and used as its size and offset.
    RectTransform& own = RectTransform::Of(Node());
    const float a = own.ScreenToLocal(RectTransform::Of(first).ScreenCenter()).y;
    const float b = own.ScreenToLocal(RectTransform::Of(second).ScreenCenter()).y;
    const float middle = own.ScreenToLocal(own.ScreenCenter()).y;

    // The template gives the image the height of a straight line, half of which lies beyond each arm.
    RectTransform& fork = LineImage->Box();
    // With arms at 100 and -60, a middle of 0 and a template height of 20, the size becomes 180
    // and the offset 20, so the image runs from 110 to -70. The current height goes into the sum,
    // so a second call on the same line would stretch it further.
    fork.SetSize({0, std::abs(a - b) + fork.Size().y});
    fork.SetAnchoredPosition({0, (a + b) / 2 - middle});
}

} // namespace UI::Panels::TechsOutsider
