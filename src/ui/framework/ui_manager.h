#pragma once

#include "foundation/singleton_scene.h"
#include "ui/framework/panel_base.h"

#include <typeindex>

namespace UI {

/// Finds, makes, hides and removes panels by type. It keeps no list: the panels are the children of the five layer
/// roots of the canvas. A removed panel is not found again, although its object lasts to the end of the frame.
class UIManager final : public Velmor::Tools::SingletonScene<UIManager> {
public:
    /// Exact types, as in `{typeid(GameLoadingPanel)}`.
    using PanelTypes = std::vector<std::type_index>;

    /// The topmost panel that is a `T` or derives from it, shown or hidden; null when there is none.
    template <class T>
    T* FindUI()
    {
        T* found = nullptr;
        ForEach([&](SceneObject& object) {
            if (T* panel = object.GetComponent<T>())
                found = panel;
        });
        return found;
    }

    /// As `FindUI`, but makes a hidden one when there is none.
    template <class T>
    T& GetUI()
    {
        T* found = FindUI<T>();
        return found ? *found : CreatePanel<T>();
    }

    /// From the template "Prefabs/Panels/" + the type's name. Throws when that is missing or its panel is no `T`.
    template <class T>
    T& CreatePanel()
    {
        return CreatePanel(typeid(T)).Node().template RequireComponent<T>();
    }

    template <class T>
    void RemoveUI()
    {
        ForEach([](SceneObject& object) {
            if (T* panel = object.GetComponent<T>())
                Remove(*panel);
        });
    }

    /// These two leave the panels of the listed types, and those that outlive games.
    void RemoveAllUI(const PanelTypes& keep = {});
    void HideAllUI(const PanelTypes& keep = {});

    /// Visits the objects of the panels, from the bottom up.
    void ForEach(const std::function<void(SceneObject&)>& action);

    /// By a path below the canvas, such as "layout1/MainPanel(Clone)/Image"; null when there is none.
    SceneObject* FindControl(std::string_view path);

private:
    const std::vector<Handle<SceneObject>>& Layouts();
    PanelBase& CreatePanel(const std::type_info& type);
    void ForEachBut(const PanelTypes& keep, void (*action)(PanelBase&));
    static void Remove(PanelBase& panel);

    std::vector<Handle<SceneObject>> _layouts;
};

/// Short for `UIManager::Instance().GetUI<T>()`.
template <class T>
T& GetUI()
{
    return UIManager::Instance().GetUI<T>();
}

} // namespace UI
