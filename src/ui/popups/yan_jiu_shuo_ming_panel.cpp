/*
 * Lists the technologies marked IsYanJiu, one line for each group. OnShow sorts the table rows
 * into groups, then builds a line from a title and one item per technology, and each item works
 * out its own state in Render. The list is built anew at each showing, which is how a state
 * changed in the meantime gets onto the screen.
 */
#include "ui/popups/yan_jiu_shuo_ming_panel.h"

#include "config/config_manager.h"
#include "engine/scene/template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "ui/common/sprites.h"
#include "ui/descriptions/descriptions.h"
#include "ui/framework/scale_button.h"

namespace UI::Panels {
namespace {

SceneObject& AddPart(const std::string& name, SceneObject& parent)
{
    return GameTools::Instantiate(Engine::Template::AddressOf("Prefabs/Panels/YanJiuShuoMing/" + name), &parent);
}

} // namespace

void YanJiuShuoMingPanel::OnInitialized()
{
    BtnClose->Clicked += {this, &YanJiuShuoMingPanel::Hide};
}

void YanJiuShuoMingPanel::OnShow()
{
    PanelBase::OnShow();
    Content->DestroyChildren();

    SlotMap<std::string, GameModeDefault::TechRows> groups;
    // The groups hold pointers into the table, so the loop must go by reference; a pointer to a
    // loop copy would dangle.
    for (const auto& tech : Manager::GameTables().TBTechs.DataList) {
        if (tech.IsYanJiu)
            groups[tech.Group].push_back(&tech);
    }

    for (const auto& [name, techs] : groups) {
        SceneObject& line = AddPart("YanJiuShuoMingLine", *Content);
        // The title is added before the items so that it is the first child of the line.
        AddPart("YanJiuShuoMingTitle", line).RequireComponent<YanJiuShuoMingTitle>().Title->SetText(name);
        for (const auto* tech : techs)
            AddPart("YanJiuShuoMingItem", line).RequireComponent<YanJiuShuoMingItem>().Render(*tech);
    }
}

void YanJiuShuoMingItem::Render(const cfg::data::Techs& tech)
{
    const GameModeDefault& mode = GameModeDefault::Running();
    Title->SetText(tech.Name);
    Icon->SetSprite(Sprites::OfIcon(tech.Icon));
    Des->SetText(Descriptions::Of(tech));

    const bool isResearched = Tools::Has(mode.Save->GetKeJis(), tech.Key);
    // Compares addresses, not keys, so Render must be given the table's own row; a copy would not
    // be recognised as unlocked.
    const auto isThisTech = [&](const auto& entry) { return entry.second == &tech; };
    Front->Node().SetActive(!isResearched);
    YiYanJiuIcon->Node().SetActive(isResearched);
    // The first case that fits wins: researched, then available now, then unlocked but still
    // waiting for its prerequisites, and last locked until it is unlocked outside the run. The
    // text of a researched technology is set too, although Front is hidden for it.
    if (isResearched)
        ShowState("已研究", YiJiHuo);
    else if (mode.IsAllowInactiveTech(tech))
        ShowState("未研究", KeJiHuo);
    else if (tech.IsUnlock || std::any_of(mode.UnlockTech().begin(), mode.UnlockTech().end(), isThisTech))
        ShowState(Descriptions::Prerequisites(tech), KeJiHuo);
    else
        ShowState("需局外解锁", JinZhiJiHuo);
}

void YanJiuShuoMingItem::ShowState(std::string_view text, const Engine::SpriteRef& background)
{
    Front->SetText(text);
    Bg->SetSprite(background);
}

} // namespace UI::Panels
