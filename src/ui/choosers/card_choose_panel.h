#pragma once

#include "ui/framework/panel_base.h"

namespace Engine {
class Button;
class Image;
class Label;
class Template;
} // namespace Engine

namespace UI::Panels {

/// Base of the two draws. Every showing deals a new hand, and taking a card is the only way out.
class CardChoosePanel : public PanelBase {
public:
    std::shared_ptr<const Engine::Template> ItemTemplate;
    Handle<SceneObject> Content;
    /// Deals again for one refresh; adds refreshes; shows how many are left.
    Handle<Engine::Button> UpdateBtn;
    Handle<Engine::Button> GrantBtn;
    Handle<Engine::Label> UpdateText;
    DESCRIBE_DERIVED(PanelBase, ItemTemplate, Content, UpdateBtn, GrantBtn, UpdateText)

    void OnUpdateItems();
    void OnUpdateClick();

protected:
    void OnInitialized() override;
    void OnShow() override;

    /// Draws a hand and calls `AddCard` for each of its cards.
    virtual void Deal() = 0;
    /// Why the hand may not be refreshed although there are refreshes left.
    virtual std::optional<std::string> RefreshRefusal() const { return std::nullopt; }

    SceneObject& AddCard();

private:
    void OnGrantClick();
    void ShowRefreshCount();
};

/// Base of the cards of both draws.
class CardChooseItem : public Engine::Component {
public:
    Handle<Engine::Button> OkButton;
    Handle<Engine::Label> NameText, DesText;
    /// What the card leads to, and what led to it.
    Handle<Engine::Label> FrontText, BehindText;
    Handle<Engine::Image> Icon;
    DESCRIBE_FIELDS(OkButton, NameText, DesText, FrontText, BehindText, Icon)

    /// Takes the card.
    virtual void OnClickOkButton() = 0;

    void OnCreated() override;

protected:
    /// An empty note takes up no room.
    void ShowNotes(std::string_view front, std::string_view behind);
    void HidePanel();
};

} // namespace UI::Panels
