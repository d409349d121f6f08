/*
 * Turns a click on a link in a label into an information box beside that link. The link's id is
 * split into a kind and a key, the kind selects the box, and the key finds its content.
 */
#include "ui/popups/g_text_link.h"

#include "config/config_manager.h"
#include "engine/core/strings.h"
#include "engine/widgets/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/popups/popup_info_panel.h"

namespace Tools {
namespace {

/// From the end of the link to the middle of its box.
constexpr float BoxDistance = 250;

} // namespace

void GTextLink::OnCreated()
{
    Text = &Node().RequireComponent<Label>();
}

void GTextLink::OnPointerClick(const PointerEvent& event)
{
    const auto link = Text->LinkAt(event.Position);
    if (!link)
        return;
    const std::vector<std::string> parts = Engine::Split(link->Id, ":");
    // An id without a colon, or with nothing after it, opens no box.
    if (parts.size() < 2 || parts[1].empty())
        return;

    const std::string& kind = parts[0];
    const std::string& key = parts[1];
    const Vec2 target = Text->Box().LocalToScreen(link->Bounds.Center());
    // A link 80 wide gives 40 + 250 = 290, so longer links push the box further out.
    const float diff = link->Bounds.Size().x / 2 + BoxDistance;
    auto& host = UI::GetUI<UI::Panels::PopupInfoPanel>();
    if (kind == P_BUILD)
        host.PBuildDesUI(target, Manager::GameTables().TBBuild[key], diff).Show();
    else if (kind == P_FOOD)
        host.PShiWuDesUI(target, key, diff).Show();
    else if (kind == P_TECH)
        host.PKeJiDesUI(target, Manager::GameTables().TBTechs[key], diff).Show();
}

} // namespace Tools
