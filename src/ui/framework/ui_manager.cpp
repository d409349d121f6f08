/*
 * Builds panels from templates and walks the existing ones as children of the five layer roots.
 * Layouts looks the roots up at first need and keeps them; ForEach visits their children, and the
 * bulk clean-ups filter that walk through ForEachBut. CreatePanel loads, copies, re-parents and
 * then initialises a panel, in that order.
 */
#include "ui/framework/ui_manager.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"

namespace UI {

void UIManager::RemoveAllUI(const PanelTypes& keep)
{
    ForEachBut(keep, Remove);
}

void UIManager::HideAllUI(const PanelTypes& keep)
{
    ForEachBut(keep, [](PanelBase& panel) { panel.Hide(); });
}

void UIManager::ForEach(const std::function<void(SceneObject&)>& action)
{
    for (const Handle<SceneObject>& layout : Layouts()) {
        // A copy: hiding one panel may show or make another.
        for (SceneObject* object : layout ? layout->Children() : std::vector<SceneObject*>()) {
            // An earlier action of the same walk may already have destroyed this one.
            if (!object->IsDestroying())
                action(*object);
        }
    }
}

SceneObject* UIManager::FindControl(std::string_view path)
{
    // The parent of the first root is the canvas, which is why paths start below it.
    const Handle<SceneObject>& first = Layouts().front();
    return first ? first->Parent()->Find(path) : nullptr;
}

const std::vector<Handle<SceneObject>>& UIManager::Layouts()
{
    if (!_layouts.empty())
        return _layouts;
    // Collected in a local list, so that a throw leaves `_layouts` empty and the next call
    // searches again.
    std::vector<Handle<SceneObject>> layouts;
    for (const char* path :
         {"UICanvas/layout1", "UICanvas/layout2", "UICanvas/layout3", "UICanvas/layout4", "UICanvas/layout5"}) {
        if (!layouts.emplace_back(Engine::Scene::Current().Find(path)))
            throw Engine::InvalidOperationError(fmt::format("the scene has no '{}'", path));
    }
    return _layouts = std::move(layouts);
}

PanelBase& UIManager::CreatePanel(const std::type_info& type)
{
    const std::string address = Engine::Template::AddressOf("Prefabs/Panels/" + Engine::TypeName(type));
    const auto source = Manager::AssetManager::Instance().LoadAsset<Engine::Template>(address);
    if (!source)
        throw Engine::DataError("there is no panel template at " + address);

    // Only the copy can tell on which layer it belongs.
    SceneObject& object = source->Instantiate(Layouts().front().Get());
    auto* panel = object.GetComponent<PanelBase>();
    if (!panel) {
        // Goes at once, because ForEachBut requires a panel on each child of a layer.
        object.DestroyNow();
        throw Engine::DataError(address + " has no panel at its root");
    }
    // The layer serves as index: Layout3 has the value 2 and picks "UICanvas/layout3".
    object.SetParent(Layouts().at(panel->Layout()).Get(), false);
    panel->Initialized();
    return *panel;
}

void UIManager::ForEachBut(const PanelTypes& keep, void (*action)(PanelBase&))
{
    ForEach([&](SceneObject& object) {
        auto& panel = object.RequireComponent<PanelBase>();
        // Compares exact types, so listing a base class does not keep the panels derived from it.
        if (!panel.OutlivesGames() && std::find(keep.begin(), keep.end(), std::type_index(typeid(panel))) == keep.end())
            action(panel);
    });
}

void UIManager::Remove(PanelBase& panel)
{
    // Hiding first runs OnHide, which lifts the pause condition of a visible panel before its
    // object goes.
    panel.Hide();
    panel.Node().Destroy();
}

} // namespace UI
