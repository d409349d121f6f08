/*
 * Keeps a caption in step with the chosen option and builds the list of options anew at each
 * opening. A click instantiates the menu under the current canvas and fills it with one button per
 * option; a click on an option or on the menu itself closes it again. `_menu` doubles as the sign
 * that the list is open. Only a pick by the player raises ValueChanged, SetValue does not.
 */
#include "engine/widgets/dropdown.h"

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // Open buttons hold indices into the old options, so the list has to go first.
    Close();
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::SetValue(int index)
{
    // The lower bound comes last for the sake of an empty list: there the upper bound is -1, and
    // the result is still 0. With three options, 7 becomes 2.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    Caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnCreated()
{
    Control::OnCreated();
    SetValue(_value);
}

void Dropdown::OnDisabled()
{
    Control::OnDisabled();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsUsable() && !_menu && !_options.empty())
        Open();
}

void Dropdown::Open()
{
    _menu = Menu->Instantiate(&Canvas::Current()->Node());
    _menu->RequireComponent<Button>().Clicked += {this, &Dropdown::Close};
    SceneObject* content = _menu->FindDescendant("Content");
    for (int index = 0; index < std::ssize(_options); ++index) {
        SceneObject& item = Item->Instantiate(content);
        item.Name = std::to_string(index);
        item.Find("Chosen")->SetActive(index == _value);
        auto& button = item.RequireComponent<Button>();
        button.SetLabel(_options[index]);
        button.Clicked += {this, [this, index] { Pick(index); }};
    }
    PlaceList(RectTransform::Of(*_menu->Find("List")));
}

void Dropdown::PlaceList(RectTransform& list)
{
    const Vec2 ownSize = Box().Size();
    list.SetWidth(ownSize.x);
    const float listHeight = list.Size().y * Canvas::Scale();
    const Vec2 center = Box().ScreenCenter();
    // The distance between the two centers at which the edges touch. At scale 1, a control 40 high
    // and a list 200 high give 120: with the center at y 300 the list ends at 80 and fits below,
    // at 200 it would end at -20 and goes above.
    const float reach = (ownSize.y * Canvas::Scale() + listHeight) / 2;
    const bool fitsBelow = center.y - reach - listHeight / 2 >= 0;
    list.CenterOnScreenPoint(center + Vec2(0, fitsBelow ? -reach : reach));
}

void Dropdown::Close()
{
    if (const auto menu = std::exchange(_menu, nullptr))
        menu->Destroy();
}

void Dropdown::Pick(int index)
{
    // Closed before the event, so that handlers find no open menu.
    Close();
    if (index == _value)
        return;
    SetValue(index);
    ValueChanged(index);
}

} // namespace Engine
