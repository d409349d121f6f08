/*
 * Runs the widget tree under the canvas: input events go to the pointer router, the layout follows
 * the screen's size, and drawing and hit testing walk the objects recursively. The two walks go in
 * opposite orders, so what is drawn last is hit first. Hit testing and drawing both refresh the
 * layout before they start, and so do not depend on the layout phase having run.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_router.h"

namespace Engine {
namespace {

class CanvasSystem final : public System {
public:
    Handle<Canvas> Active;

    void OnPhase(Phase phase) override
    {
        if (phase == Phase::Input) {
            for (const InputEvent& event : Shared<Input>().Events())
                Shared<PointerRouter>().Route(event);
        } else if (phase == Phase::Layout && Active) {
            Active->Refresh();
        }
    }
};

// A handler counts by its mere presence, whereas a graphic must also block input and be enabled.
bool TakesPresses(const SceneObject& object)
{
    const auto* graphic = object.GetComponent<Graphic>();
    return (graphic && graphic->BlocksInput && graphic->IsActiveAndEnabled()) || object.GetComponent<PressHandler>() ||
           object.GetComponent<DragHandler>();
}

// Children come before their parent and the last child first, as later ones are drawn on top. They
// may be hit outside their parent's rectangle unless it clips, while a group that does not block
// input shuts out all below it.
SceneObject* TopmostAt(SceneObject& object, Vec2 point)
{
    const auto* group = object.GetComponent<CanvasGroup>();
    if (!object.IsActiveInScene() || object.IsDestroying() || (group && !group->BlocksInput))
        return nullptr;
    RectTransform& rect = RectTransform::Of(object);
    if (rect.Clip && !rect.ContainsScreenPoint(point))
        return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* hit = TopmostAt(**child, point))
            return hit;
    }
    return TakesPresses(object) && rect.ContainsScreenPoint(point) ? &object : nullptr;
}

// Alpha multiplies on the way down: a group at 0.5 within another at 0.5 draws at 0.25. At 0 the
// whole branch is skipped.
void DrawTree(DrawList& list, SceneObject& object, float alpha)
{
    if (const auto* group = object.GetComponent<CanvasGroup>())
        alpha *= group->Alpha;
    auto* rect = object.GetComponent<RectTransform>();
    if (!object.IsActive() || !rect || alpha <= 0)
        return;

    if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled()) {
        const Color color = graphic->Color * graphic->StateTint;
        graphic->Draw(list, rect->LocalRect(), color.WithAlpha(color.A * alpha));
    }
    // Comes after the object's own graphic, so that only its children are clipped. The pop below
    // must be reached for every push.
    if (rect->Clip)
        list.PushClip(rect->LocalRect(), object.WorldTransform());
    for (SceneObject* child : object.Children())
        DrawTree(list, *child, alpha);
    if (rect->Clip)
        list.PopClip();
}

} // namespace

Canvas* Canvas::Current()
{
    return Shared<CanvasSystem>().Active.Get();
}

float Canvas::Scale()
{
    // The smaller ratio leaves room for `MinSize` both ways: 1920 by 1080 gives 1.5 and 1.6875,
    // hence a scale of 1.5 and a canvas of 1280 by 720. A screen without size counts as one pixel,
    // because `Refresh` divides by the scale.
    const Vec2 ratio = glm::max(Shared<Screen>().Size(), Vec2(1)) / MinSize;
    return std::min(ratio.x, ratio.y);
}

Affine Canvas::ToScreen()
{
    const float scale = Scale();
    return {{scale, 0}, {0, scale}, Shared<Screen>().Size() / 2.0f};
}

SceneObject* Canvas::ObjectAt(Vec2 screenPoint)
{
    Refresh();
    return TopmostAt(Node(), screenPoint);
}

void Canvas::Refresh()
{
    const Vec2 size = Shared<Screen>().Size() / Scale();
    RectTransform& rect = RectTransform::Of(Node());
    rect.SetSize(size);
    rect.RebuildLayout();
    if (ViewCamera) {
        // Half the height, so a canvas 720 units high gives 360.
        ViewCamera->OrthographicSize = size.y / 2;
        ViewCamera->CullingMask = 0;
    }
}

void Canvas::OnCreated()
{
    // A canvas created later takes the place of the one before.
    Shared<CanvasSystem>().Active = this;
    Refresh();
}

void Canvas::Draw(DrawList& list)
{
    Refresh();
    list.SetView(ToScreen(), {{0, 0}, Shared<Screen>().Size()});
    DrawTree(list, Node(), 1);
}

} // namespace Engine
