#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace UI::Panels {

/// One country or difficulty of the new-game choice.
class NewGameBoxSelectItem final : public Engine::Component {
public:
    Handle<Image> BgImage;
    Handle<SceneObject> CheckMarkObj;
    Handle<Button> Btn;
    Handle<SceneObject> LockObject;
    Handle<Label> Caption;
    /// Its place among all countries, or in the whole table of difficulties.
    int DataIndex = 0;
    DESCRIBE_FIELDS(BgImage, CheckMarkObj, Btn, LockObject, Caption)

    void SetSelected(bool isSelected);
    void SetLock(bool locked);
};

/// A row of items of which one is chosen.
class NewGameBoxSelectGroup final : public Engine::Component {
public:
    /// With the new index.
    Multicast<int> OnSelectionChanged;

    /// -1 while nothing is selected.
    int SelectedIndex() const { return _selectedIndex; }
    int Count() const { return static_cast<int>(_items.size()); }
    NewGameBoxSelectItem* SelectedItem() const { return GetItem(_selectedIndex); }
    /// Null outside the list.
    NewGameBoxSelectItem* GetItem(int index) const;

    void SetSelected(int index);
    void AddItem(NewGameBoxSelectItem* item);
    /// Leaves their objects alone.
    void ClearItems();
    void ClearAndDestroyItems();

private:
    std::vector<Handle<NewGameBoxSelectItem>> _items;
    int _selectedIndex = -1;
};

} // namespace UI::Panels
