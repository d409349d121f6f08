#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The row of one save slot.
class SaveItem final : public Engine::Component {
public:
    /// Its background while it is chosen, and while it is not.
    Engine::SpriteRef ItemBgTrue;
    Engine::SpriteRef ItemBgFalse;
    Handle<Label> TitleText;
    DESCRIBE_FIELDS(ItemBgTrue, ItemBgFalse, TitleText)

    void Refresh(int index);
    void Set(bool isChoose);
};

/// Rows of save slots, one of them chosen, and a button that acts on it.
class SaveSlotsPanel : public PanelBase {
public:
    std::vector<Handle<SaveItem>> Items;
    Handle<Button> BtnClose;
    Handle<Button> BtnClickSave;
    DESCRIBE_DERIVED(PanelBase, Items, BtnClose, BtnClickSave)

    /// The chosen row.
    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int index);

protected:
    /// With the slot of the first row.
    explicit SaveSlotsPanel(int firstSlot) : _firstSlot(firstSlot) {}

    int ChosenSlot() const { return _firstSlot + m_tabIndex; }

    void OnInitialized() override;
    void OnShow() override;
    virtual void RenderItems();
    virtual void OnClickSave() = 0;

private:
    int _firstSlot;
    int m_tabIndex = 0;
};

/// Loads a run from any slot. It lies among the dialogs, since the dialog of a defeat opens it too.
class SaveReadPanel final : public SaveSlotsPanel {
public:
    SaveReadPanel() : SaveSlotsPanel(0) {}

    int Layout() const override { return Layout3; }

private:
    void RenderItems() override;
    void OnClickSave() override;
};

/// Saves the run into any slot but the automatic one.
class SaveSetPanel final : public SaveSlotsPanel {
public:
    SaveSetPanel() : SaveSlotsPanel(1) {}

private:
    void OnClickSave() override;
};

} // namespace UI::Panels
