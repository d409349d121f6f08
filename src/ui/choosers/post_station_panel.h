#pragma once

#include "game/mode/mode_records.h"
#include "ui/framework/panel_base.h"

#include <array>

namespace Engine {
class Button;
class Dropdown;
class Label;
class Template;
} // namespace Engine

namespace UI::Panels {

/// The trades of the post stations. The slots change as the player goes; the exchanges follow when the panel closes.
class PostStationPanel final : public PanelBase {
public:
    std::shared_ptr<const Engine::Template> ListTemplate;
    Handle<SceneObject> Content;
    Handle<Engine::Button> Close;
    /// Shown while the town has no station.
    Handle<SceneObject> EmptyHint;
    DESCRIBE_DERIVED(PanelBase, ListTemplate, Content, Close, EmptyHint)

protected:
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;
};

namespace PostStation {

using Game::Modes::Default::YiZhanInfoRef;

/// One trade slot: off, selling or buying, and the offer that it trades.
class PostStationItem final : public Engine::Component {
public:
    /// By the slot's `IndexState`.
    static constexpr std::array States{"停用", "出售", "购买"};

    /// The body, and the lock (Suo) that stands in for it where the station has no such slot.
    Handle<SceneObject> Content, Suo;
    Handle<Engine::Label> StateTitle;
    Handle<Engine::Button> LeftButton, RightButton;
    Handle<Engine::Dropdown> DropdownList;
    Handle<Engine::Label> BottomText;
    /// Marks a slot that lacks workers or horses.
    Handle<SceneObject> Disabled;
    DESCRIBE_FIELDS(Content, Suo, StateTitle, LeftButton, RightButton, DropdownList, BottomText, Disabled)

    YiZhanInfoRef Info;
    /// The offers of the slot's state.
    std::vector<const cfg::data::PostStation*> CurPostStations;

    /// Null shows the lock.
    void Render(YiZhanInfoRef slot);
    void OnLeftClick() { StepState(-1); }
    void OnRightClick() { StepState(1); }
    void OnDropdownValueChanged(int index);
    void OnUpdateDropdownList();
    void UpdateView();

    void OnCreated() override;

private:
    void StepState(int step);
};

/// One post station with its three slots.
class PostStationList final : public Engine::Component {
public:
    std::shared_ptr<const Engine::Template> ItemTemplate;
    Handle<Engine::Label> Title;
    DESCRIBE_FIELDS(ItemTemplate, Title)

    std::array<Handle<PostStationItem>, 3> Items;

    void Render(const std::vector<YiZhanInfoRef>& slots);
};

} // namespace PostStation
} // namespace UI::Panels
