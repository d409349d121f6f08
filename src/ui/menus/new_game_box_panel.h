#pragma once

#include "engine/scene/template.h"
#include "ui/framework/panel_base.h"
#include "ui/menus/new_game_box_select_group.h"

namespace UI::Panels {

/// The choice of a country and one of its difficulties. A difficulty is locked until a group that its row names has
/// been won.
class NewGameBoxPanel final : public PanelBase {
public:
    Handle<NewGameBoxSelectGroup> CountryGroup;
    std::shared_ptr<const Engine::Template> CountryItemTemplate;
    Handle<Label> CountryDesText;
    Handle<NewGameBoxSelectGroup> DifficultyGroup;
    std::shared_ptr<const Engine::Template> DifficultyItemTemplate;
    Handle<Label> WaveDesText;
    Handle<Button> StartGame;
    /// Closes the panel.
    Handle<Button> End;
    DESCRIBE_DERIVED(PanelBase, CountryGroup, CountryItemTemplate, CountryDesText, DifficultyGroup,
                     DifficultyItemTemplate, WaveDesText, StartGame, End)

protected:
    void OnInitialized() override;
    void OnShow() override;

private:
    void SetupCountries();
    void OnCountryChanged(int index);
    void RefreshDifficulties(std::string_view country);
    void RefreshCountryLockStates();
    void RefreshLockStates();
    void OnDifficultyChanged(int index);
    void OnStartGame();
};

} // namespace UI::Panels
