/*
 * Shows the trade slots of the running game's post stations and lets the player change them.
 * OnShow builds a list for each station, and each list hands its slots to its items. An item
 * writes the chosen state and offer straight into the shared slot record, so there is no confirm
 * step. Closing the panel raises a flag on the mode.
 */
#include "ui/choosers/post_station_panel.h"

#include "config/config_manager.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/label.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "ui/descriptions/chinese_number_converter.h"

#include <fmt/format.h>

namespace UI::Panels {

void PostStationPanel::OnInitialized()
{
    Close->Clicked += {this, &PostStationPanel::Hide};
}

void PostStationPanel::OnShow()
{
    PanelBase::OnShow();
    // Rows from an earlier opening go first, or the stations would appear twice.
    Content->DestroyChildren();
    int number = 0;
    for (const auto& [key, slots] : GameModeDefault::Running().YiZhanDatas) {
        auto& station = ListTemplate->Instantiate(Content.Get()).RequireComponent<PostStation::PostStationList>();
        station.Render(slots);
        station.Title->SetText("驿\n站\n" + Tools::ChineseNumberConverter::ConvertToChinese(++number));
    }
    EmptyHint->SetActive(number == 0);
}

void PostStationPanel::OnHide()
{
    PanelBase::OnHide();
    // The panel can also be hidden when no game is left, hence Current with a test instead of
    // Running.
    if (GameModeDefault* mode = GameModeDefault::Current())
        mode->IsUpdateYiZhanTrigger = true;
}

namespace PostStation {
namespace {

constexpr int Buying = 2;
constexpr const char* NoTrade = "已停用";

} // namespace

// Items are created on the first call and reused afterwards. With two slots the third item gets
// null and shows the lock; slots beyond the array's size are not shown.
void PostStationList::Render(const std::vector<YiZhanInfoRef>& slots)
{
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i])
            Items[i] = &ItemTemplate->Instantiate(&Node()).RequireComponent<PostStationItem>();
        Items[i]->Render(i < slots.size() ? slots[i] : nullptr);
    }
}

void PostStationItem::OnCreated()
{
    LeftButton->Clicked += {this, &PostStationItem::OnLeftClick};
    RightButton->Clicked += {this, &PostStationItem::OnRightClick};
    DropdownList->ValueChanged += {this, &PostStationItem::OnDropdownValueChanged};
}

void PostStationItem::Render(YiZhanInfoRef slot)
{
    Info = std::move(slot);
    Content->SetActive(Info != nullptr);
    Suo->SetActive(Info == nullptr);
    Disabled->SetActive(Info && !Info->IsActivate);
    if (!Info)
        return;
    // Must precede UpdateView, which reads the offers collected here.
    OnUpdateDropdownList();
    UpdateView();
}

void PostStationItem::StepState(int step)
{
    constexpr int count = States.size();
    // Adding count keeps the sum from going negative: a step left from 0 gives (0 - 1 + 3) % 3 =
    // 2.
    Info->IndexState = (Info->IndexState + step + count) % count;
    // The old index belongs to another state's offers and could lie beyond the end of the new
    // list.
    Info->Index = 0;
    OnUpdateDropdownList();
    UpdateView();
}

void PostStationItem::OnDropdownValueChanged(int index)
{
    Info->Index = index;
    UpdateView();
}

void PostStationItem::OnUpdateDropdownList()
{
    CurPostStations = Tools::RowsWhere(Manager::GameTables().TBPostStation.DataList,
                                       [this](const auto& offer) { return offer.Type == Info->IndexState; });
    std::vector<std::string> options;
    for (const auto* offer : CurPostStations)
        options.push_back(fmt::format(" {} <sprite name={}> / 周", offer->AResource.at(2), offer->AResource.at(1)));
    // The placeholder keeps the dropdown from being empty; UpdateView tests the offers themselves,
    // so index 0 is never looked up in an empty list.
    if (options.empty())
        options.emplace_back(NoTrade);
    DropdownList->SetOptions(std::move(options));
    DropdownList->SetValue(Info->Index);
}

void PostStationItem::UpdateView()
{
    StateTitle->SetText(States.at(Info->IndexState));
    if (CurPostStations.empty()) {
        BottomText->SetText(NoTrade);
        return;
    }
    BottomText->SetText(fmt::format(R"({} {}<sprite name="HuangJin"> / 周)",
                                    Info->IndexState == Buying ? "消耗" : "获得",
                                    CurPostStations.at(Info->Index)->Gold));
}

} // namespace PostStation
} // namespace UI::Panels
