#pragma once

#include "engine/widgets/control.h"

namespace Engine {

class Label;
class Template;

/// Shows one of several rich texts, and opens a list of them all, above everything else, when clicked.
class Dropdown final : public Control {
public:
    Handle<Label> Caption;
    /// A button that covers the screen, with a rectangle "List" and, somewhere within that, the "Content".
    std::shared_ptr<const Template> Menu;
    /// A button with a label, and with a child "Chosen" that marks the present option.
    std::shared_ptr<const Template> Item;
    /// Only when the player picks another option.
    Multicast<int> ValueChanged;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Control::VisitFields(self, visit);
        visit("Caption", self.Caption);
        visit("Menu", self.Menu);
        visit("Item", self.Item);
        visit("Options", self._options);
    }

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the option shown, kept within the list.
    int Value() const { return _value; }
    void SetValue(int index);

    /// The copy of `Menu` while the list is open.
    SceneObject* OpenMenu() const { return _menu.Get(); }

    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Open();
    void PlaceList(RectTransform& list);
    void Close();
    void Pick(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<SceneObject> _menu;
};

} // namespace Engine

using Engine::Dropdown;
