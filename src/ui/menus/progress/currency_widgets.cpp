/*
 * Shows resource amounts, either as a given list of costs or rewards or as a live balance read
 * from the profile. A list is rebuilt whenever it is rendered. The balance listens for events that
 * only raise flags, and its next `OnFrame` rereads the profile and lowers them.
 */
#include "ui/menus/progress/currency_widgets.h"

#include "engine/scene/template.h"
#include "foundation/events/event_manager.h"
#include "game/mode/game_tools.h"
#include "services/app_save_manager.h"
#include "ui/common/sprites.h"

namespace UI::Panels {

void OutCostValue::Render(const cfg::Common::KeyValueInt& data)
{
    Icon->SetSprite(Sprites::Load("Icon", data.Key));
    TextValue->SetText(std::to_string(data.Value));
}

void OutCostValues::Render(const std::vector<cfg::Common::KeyValueInt>& amounts)
{
    // Without this, a second render would append its amounts to the earlier ones.
    Node().DestroyChildren();
    const std::string address = Engine::Template::AddressOf("Prefabs/Panels/OutCostValue");
    for (const auto& amount : amounts)
        GameTools::Instantiate(address, &Node()).RequireComponent<OutCostValue>().Render(amount);
}

void OutResValue::OnCreated()
{
    Icon->SetSprite(Sprites::Load("Icon", Name()));
    Refresh();
    Event::Bus().AddListener<Event::AppResourceUpdate>({this, &OutResValue::OnAppResourceUpdate});
    // A profile restored from the cloud changes the amounts without a message for each.
    Event::Bus().AddListener<Event::UpdateSaveDataEvent>({this, &OutResValue::OnUpdateSaveData});
}

void OutResValue::Refresh()
{
    TextValue->SetText(std::to_string(AppSaveManager::Instance().GetResourceValue(Name())));
}

void OutResValue::OnAppResourceUpdate(const Event::AppResourceUpdate& message)
{
    if (message.Key != Name())
        return;
    // Several messages before the next frame thus end in one refresh and one pulse.
    IsRefresh = true;
    IsRefreshAnim = true;
}

void OutResValue::OnFrame()
{
    // The flag is read and lowered in one step. A restored profile raises only `IsRefresh`, so the
    // text then changes without a pulse.
    if (!std::exchange(IsRefresh, false))
        return;
    Refresh();
    if (std::exchange(IsRefreshAnim, false))
        _bounce.Play(TextValue->Node());
}

} // namespace UI::Panels
