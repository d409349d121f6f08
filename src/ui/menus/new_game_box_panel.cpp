/*
 * Builds the lists of countries and difficulties and starts a run from the chosen pair. The choice
 * of a country flows through OnCountryChanged into RefreshDifficulties, which rebuilds the second
 * list with the rows that match; the choice there sets the description of the waves. Items carry a
 * DataIndex into the full data, apart from their position in the group, and the later lookups of
 * difficulties go through it. Locks are worked out anew from the profile at each showing and each
 * rebuild.
 */
#include "ui/menus/new_game_box_panel.h"

#include "config/config_manager.h"
#include "foundation/asset_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/profile_progress.h"
#include "game/mode/country_helper.h"
#include "services/app_save_manager.h"
#include "ui/common/sprites.h"
#include "ui/menus/menu_tools.h"

#include <fmt/core.h>

namespace UI::Panels {
namespace {

using CountryHelper::AllCountries;
using Difficulty = cfg::data::GameDifficultys;

const std::vector<Difficulty>& Difficulties()
{
    return Manager::GameTables().TBGameDifficultys.DataList;
}

bool IsLocked(const Difficulty& difficulty)
{
    const auto isWon = [](const std::string& level) {
        return Tools::Has(AppSaveManager::Instance().GetUniqueIds(), ProfileProgress::LevelSuccessId(level));
    };
    const auto& openers = difficulty.UnlockWave;
    // One won level is enough: with openers A and B, a win in B unlocks the row. The check for an
    // empty list is needed because none_of is true for it, which would lock a row without
    // conditions.
    return !openers.empty() && std::none_of(openers.begin(), openers.end(), isWon);
}

void AddChoice(NewGameBoxSelectGroup& group, const Engine::Template& look, int dataIndex, std::string_view caption,
               const Engine::SpriteRef& picture)
{
    auto* item = look.Instantiate(&group.Node()).GetComponent<NewGameBoxSelectItem>();
    if (!item)
        return;
    // The place in the source data, not in the group. If only rows 0, 3 and 5 match a country, the
    // second item has position 1 but DataIndex 3.
    item->DataIndex = dataIndex;
    item->Caption->SetText(caption);
    if (picture)
        item->BgImage->SetSprite(picture);
    item->SetLock(false);
    // Count is read before AddItem, so it equals the position that this item is about to take:
    // with two items present, the new one answers to 2.
    item->Btn->Clicked += {&group, [&group, position = group.Count()] { group.SetSelected(position); }};
    group.AddItem(item);
}

} // namespace

void NewGameBoxPanel::OnInitialized()
{
    End->Clicked += {this, &NewGameBoxPanel::Hide};
    StartGame->Clicked += {this, &NewGameBoxPanel::OnStartGame};
    // Items already in the groups are removed first, so that positions count from 0 for those
    // added here.
    CountryGroup->ClearAndDestroyItems();
    DifficultyGroup->ClearAndDestroyItems();
    // The handlers must be in place before SetSelected(0) below, whose event fills the list of
    // difficulties for the first time.
    CountryGroup->OnSelectionChanged += {this, &NewGameBoxPanel::OnCountryChanged};
    DifficultyGroup->OnSelectionChanged += {this, &NewGameBoxPanel::OnDifficultyChanged};
    SetupCountries();
    CountryGroup->SetSelected(0);
}

void NewGameBoxPanel::OnShow()
{
    PanelBase::OnShow();
    RefreshCountryLockStates();
    // The list is built once and outlives a showing, while levels may have been won since then.
    RefreshLockStates();
    RectTransform::Of(Node()).RebuildLayout();
}

void NewGameBoxPanel::SetupCountries()
{
    for (int index = 0; index < std::ssize(AllCountries); ++index) {
        const std::string_view country = AllCountries[index];
        const auto emblem = Manager::AssetManager::Instance().LoadSprite(CountryHelper::GetCountrySelectAtlasPath(),
                                                                         CountryHelper::GetUISpriteName(country));
        AddChoice(*CountryGroup, *CountryItemTemplate, index, country, emblem);
    }
}

void NewGameBoxPanel::OnCountryChanged(int index)
{
    CountryDesText->SetText(fmt::format("当前选择的国家是 {}", AllCountries.at(index)));
    RefreshDifficulties(AllCountries.at(index));
}

void NewGameBoxPanel::RefreshDifficulties(std::string_view country)
{
    // This also resets the selection, so SetSelected(0) below counts as a change even if position
    // 0 was chosen before, and the description is renewed.
    DifficultyGroup->ClearAndDestroyItems();
    for (int index = 0; index < std::ssize(Difficulties()); ++index) {
        const Difficulty& row = Difficulties()[index];
        if (CountryHelper::IsDifficultyMatchCountry(row.Key, country))
            AddChoice(*DifficultyGroup, *DifficultyItemTemplate, index, row.Name, Sprites::OfIcon(row.Image));
    }
    // Does nothing when no row matched. OnStartGame then finds no difficulty and returns.
    DifficultyGroup->SetSelected(0);
    RefreshLockStates();
}

void NewGameBoxPanel::RefreshCountryLockStates()
{
    for (int index = 0; index < CountryGroup->Count(); ++index)
        CountryGroup->GetItem(index)->SetLock(false);
}

void NewGameBoxPanel::RefreshLockStates()
{
    for (int index = 0; index < DifficultyGroup->Count(); ++index) {
        NewGameBoxSelectItem& item = *DifficultyGroup->GetItem(index);
        item.SetLock(IsLocked(Difficulties().at(item.DataIndex)));
    }
}

void NewGameBoxPanel::OnDifficultyChanged(int index)
{
    // The item exists, since the group raises this event only after it has found the item at that
    // index.
    WaveDesText->SetText(Difficulties().at(DifficultyGroup->GetItem(index)->DataIndex).Des);
}

void NewGameBoxPanel::OnStartGame()
{
    const NewGameBoxSelectItem* difficulty = DifficultyGroup->SelectedItem();
    if (!difficulty)
        return;
    // For countries the position serves as the index, because SetupCountries adds them all in the
    // order of AllCountries.
    Menus::StartRun({.Level = Difficulties().at(difficulty->DataIndex).Wave,
                     .Country = std::string(AllCountries.at(CountryGroup->SelectedIndex()))});
}

} // namespace UI::Panels
