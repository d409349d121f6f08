/*
 * Keeps a group of items of which at most one is marked as selected. An item only switches its own
 * check mark, lock and button; the group holds the selected index and raises OnSelectionChanged
 * when it moves.
 */
#include "ui/menus/new_game_box_select_group.h"

namespace UI::Panels {

void NewGameBoxSelectItem::SetSelected(bool isSelected)
{
    CheckMarkObj->SetActive(isSelected);
}

void NewGameBoxSelectItem::SetLock(bool locked)
{
    LockObject->SetActive(locked);
    Btn->SetInteractable(!locked);
}

NewGameBoxSelectItem* NewGameBoxSelectGroup::GetItem(int index) const
{
    return index >= 0 && index < Count() ? _items[index].Get() : nullptr;
}

void NewGameBoxSelectGroup::SetSelected(int index)
{
    NewGameBoxSelectItem* item = GetItem(index);
    // Choosing the selected item again raises no event, and an index out of range leaves the
    // selection alone.
    if (!item || index == _selectedIndex)
        return;
    if (NewGameBoxSelectItem* previous = SelectedItem())
        previous->SetSelected(false);
    // Stored before the event, so that handlers which ask for the selected item get the new one.
    _selectedIndex = index;
    item->SetSelected(true);
    OnSelectionChanged(index);
}

void NewGameBoxSelectGroup::AddItem(NewGameBoxSelectItem* item)
{
    if (!item)
        return;
    item->SetSelected(false);
    _items.emplace_back(item);
}

void NewGameBoxSelectGroup::ClearItems()
{
    _items.clear();
    // Back to no selection, so index 0 counts as a change in the next list.
    _selectedIndex = -1;
}

void NewGameBoxSelectGroup::ClearAndDestroyItems()
{
    for (int index = Count() - 1; index >= 0; --index) {
        if (NewGameBoxSelectItem* item = GetItem(index))
            item->Node().Destroy();
    }
    ClearItems();
}

} // namespace UI::Panels
