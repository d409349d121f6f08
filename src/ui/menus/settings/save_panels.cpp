/*
 * Fills the rows of save slots, then loads or saves a run through the chosen one. The shared base
 * turns a row into a slot by adding the first slot, which is 0 for loading and 1 for saving, so
 * the automatic save in slot 0 is not offered for overwriting. Showing a panel rereads the row
 * titles, while a press on a row only moves the choice. Each derived panel supplies the action of
 * the button.
 */
#include "ui/menus/settings/save_panels.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/widgets/image.h"
#include "game/mode/game_mode_default.h"
#include "services/save_manager.h"
#include "ui/dialogs/save_failed_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/menus/menu_tools.h"

namespace UI::Panels {
namespace {

/// Null for a slot that is empty, or outside the list.
const SaveManager::SaveInfo* FindSave(int slot)
{
    const SaveManager::SaveInfos& saves = SaveManager::Instance().Saves;
    // The range is tested before the slot is read. The pointer leads into the manager's own list,
    // so use it at once and do not keep it across a change of the saves.
    return slot >= 0 && slot < std::ssize(saves) && saves[slot] ? &*saves[slot] : nullptr;
}

} // namespace

void SaveItem::Refresh(int index)
{
    const SaveManager::SaveInfo* save = FindSave(index);
    if (!save)
        TitleText->SetText("<size=24>空存档</size>");
    else if (index == 0)
        TitleText->SetText("<size=18><color=#D4341E>自动保存</color>：</size>" + save->Title);
    else
        TitleText->SetText(fmt::format("<size=24>存档{0}：</size>{1}", index, save->Title));
}

void SaveItem::Set(bool isChoose)
{
    Node().RequireComponent<Image>().SetSprite(isChoose ? ItemBgTrue : ItemBgFalse);
}

void SaveSlotsPanel::OnInitialized()
{
    BtnClose->Clicked += {this, &SaveSlotsPanel::Hide};
    BtnClickSave->Clicked += {this, &SaveSlotsPanel::OnClickSave};
    // The row is captured by value, since the loop variable is gone by the time of the press.
    for (int row = 0; row < std::ssize(Items); ++row)
        Items[row]->Node().RequireComponent<Button>().Clicked += {this, [this, row] { SetTabIndex(row); }};
}

void SaveSlotsPanel::OnShow()
{
    PanelBase::OnShow();
    for (int row = 0; row < std::ssize(Items); ++row)
        Items[row]->Refresh(_firstSlot + row);
    RenderItems();
}

void SaveSlotsPanel::SetTabIndex(int index)
{
    m_tabIndex = index;
    RenderItems();
}

void SaveSlotsPanel::RenderItems()
{
    for (int row = 0; row < std::ssize(Items); ++row)
        Items[row]->Set(row == m_tabIndex);
}

void SaveReadPanel::RenderItems()
{
    SaveSlotsPanel::RenderItems();
    // With row 2 chosen this looks up slot 0 + 2 = 2; the saving panel would write slot 1 + 2 = 3.
    // An empty slot cannot be loaded, so it disables the button.
    BtnClickSave->SetInteractable(FindSave(ChosenSlot()) != nullptr);
}

void SaveReadPanel::OnClickSave()
{
    std::string run;
    bool isRead = false;
    // A file that cannot be read, or that is longer than any save, is damage on the disk, and stays as it is.
    const auto refuse = [](const std::exception& error) {
        Log::Error("[SaveReadPanel][OnClickSave] 存档已损坏，拒绝读取：{}", error.what());
    };
    Engine::Guard("reading a save", [&] {
        try {
            run = SaveManager::Instance().ReadDataFile(ChosenSlot());
            // Set only once the read has returned, so that a failed read and one that gave an
            // empty text get different messages below.
            isRead = true;
        } catch (const Engine::IoError& error) {
            refuse(error);
        } catch (const Engine::FormatError& error) {
            refuse(error);
        }
    });
    if (!isRead) {
        Toast("存档已损坏，无法读取");
        return;
    }
    if (run.empty()) {
        Toast("读取存档失败");
        return;
    }
    Hide();
    Menus::StartRun({.Save = std::move(run)});
}

void SaveSetPanel::OnClickSave()
{
    GameModeDefault& mode = GameModeDefault::Running();
    const std::string run = mode.GetSaveData();
    try {
        SaveManager::Instance().SaveDataFile(ChosenSlot(), run, mode.GetSaveTitle());
    } catch (const Engine::IoError& error) {
        Log::Error("the run could not be saved: {}", error.what());
        if (SaveManager::IsLastingFailure(error))
            UI::TellSaveFailure(SaveManager::FailureText(error));
        else
            Toast(SaveManager::FailureText(error));
        // The panel stays open after a failure, so the player can try again or choose another
        // slot.
        return;
    }
    Hide();
    Toast("保存成功");
}

} // namespace UI::Panels
