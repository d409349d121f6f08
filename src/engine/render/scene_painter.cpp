/*
 * Paints a frame from one list: the running drawables of the current scene are gathered and sorted
 * once, then each camera paints that list under its own view and background. Overlays are passed
 * over there and painted last in screen coordinates, so they cover the picture of every camera.
 * Gizmos close the main camera's pass, while its view is still set.
 */
#include "engine/render/scene_painter.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gizmos.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine {
namespace {

struct Item {
    Drawable* Target = nullptr;
    int Order = 0;
    float Height = 0;
    int Group = 0; ///< The place in the tree of the first of its group.
    int OrderInGroup = 0;
    int Place = 0;

    // A lower `Order` is painted first; at equal order the higher item goes first, so of two items
    // at heights 3 and 1 the one at 1 covers the other. `Place` differs for every item, so no two
    // compare as equal and the result is settled although `std::sort` is not stable.
    bool operator<(const Item& other) const
    {
        if (Order != other.Order)
            return Order < other.Order;
        if (Height != other.Height)
            return Height > other.Height;
        return std::tie(Group, OrderInGroup, Place) < std::tie(other.Group, other.OrderInGroup, other.Place);
    }
};

/// A height that is not a number would leave the items without an order.
float SortHeight(const Component& component, float offset)
{
    const float height = component.Node().Position().y + offset;
    return std::isnan(height) ? 0 : height;
}

std::vector<Item> SortedDrawables()
{
    std::vector<Item> items;
    std::unordered_map<const SortingGroup*, int> groupPlaces;
    for (Drawable* drawable : Scene::Current().FindAll<Drawable>()) {
        if (!drawable->IsActiveAndEnabled())
            continue;
        const int place = static_cast<int>(items.size());
        if (drawable->IsOverlay()) {
            items.push_back({drawable, drawable->SortingOrder, 0, place, 0, place});
        } else if (const auto* group = drawable->Node().GetComponentInParent<SortingGroup>()) {
            // Members share the group's order, its height and the place of its first member, so
            // nothing from outside can sort between them. Their own `SortingOrder` counts only
            // inside the group.
            items.push_back({drawable, group->SortingOrder, SortHeight(*group, group->SortOffset),
                             groupPlaces.try_emplace(group, place).first->second, drawable->SortingOrder, place});
        } else {
            items.push_back(
                {drawable, drawable->SortingOrder, SortHeight(*drawable, drawable->SortOffset), place, 0, place});
        }
    }
    std::sort(items.begin(), items.end());
    return items;
}

void Paint(DrawList& list, Drawable& drawable)
{
    CallHook(drawable, "Draw", [&] { drawable.Draw(list); });
}

void PaintGizmos(DrawList& list)
{
    for (GizmoSource* source : Scene::Current().FindAll<GizmoSource>()) {
        // Made anew for each source, so that a colour or matrix set by one does not carry over to
        // the next.
        Gizmos gizmos(list);
        Guard("drawing gizmos", [&] { source->OnDrawGizmos(gizmos); });
    }
}

} // namespace

void PaintScene(DrawList& list, bool withGizmos)
{
    const Rect screen{{0, 0}, Shared<Screen>().Size()};
    list.Begin(screen.Size());
    const std::vector<Item> items = SortedDrawables();

    for (const Camera* camera : Camera::All()) {
        list.SetView(camera->WorldToScreen(), camera->PixelViewport());
        list.FillRect(camera->WorldBounds(), {}, camera->Background);
        for (const Item& item : items) {
            if (!item.Target->IsOverlay() && (camera->CullingMask & Layers::MaskOf(item.Target->Node().Layer)))
                Paint(list, *item.Target);
        }
        if (withGizmos && camera == Camera::Main())
            PaintGizmos(list);
    }

    for (const Item& item : items) {
        if (item.Target->IsOverlay()) {
            list.SetView({}, screen);
            Paint(list, *item.Target);
        }
    }
}

} // namespace Engine
