#pragma once

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/mode/fwd.h"

namespace UI::Panels {

class UIPlaceBlock;

/// A build card: a building's picture, name and cost. A long press pulls the building off it, and a press that moves
/// before then scrolls the list instead. However a long press ends, it ends once, and that places the building.
class BuildPanelItem final : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    /// With the card, its ghost and a point of the screen.
    using DragAction = Delegate<void(BuildPanelItem&, UIPlaceBlock*, Vec2)>;
    using CardAction = Delegate<void(BuildPanelItem&)>;

    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<SceneObject> ResourceRoot;
    std::shared_ptr<const Engine::Template> ResTemplate;
    /// Optional.
    Handle<Button> BuildButton;
    /// A long press lasts so many real seconds, and strays no more than so many pixels of the screen.
    float longDuration = 0.5f;
    float dragThreshold = 5;
    DESCRIBE_FIELDS(Icon, Name, ResourceRoot, ResTemplate, BuildButton, longDuration, dragThreshold)

    const cfg::data::Build* Info = nullptr;
    DragAction OnLoogStartAction;
    DragAction OnLoogMoveAction;
    DragAction OnLoogEndAction;
    CardAction OnClickAction;
    CardAction OnBuildAction;
    /// The ghost, during a long press.
    Handle<UIPlaceBlock> Place;

    void Refresh(const cfg::data::Build& info, bool isShowBuild);
    void ResetState();

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnAppFocus(bool hasFocus) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnBuildButtonClick() { OnBuildAction(*this); }
    bool IsBuildButtonPointer(const PointerEvent& event) const;
    void BeginLongPress(Vec2 position);
    void EndLongPress(Vec2 position);
    void Interrupt();

    bool isPointerDown = false;
    bool isLongPressed = false;
    bool isDragging = false;
    bool isPointerMoved = false;
    float longPressTime = 0;
    Handle<ScrollView> parentScroll;
    Vec2 initialPointerPosition{0};
};

} // namespace UI::Panels
