/*
 * Shows one building with its icon, name and cost, and sorts touches into a tap, a scroll of the
 * surrounding list or a long press that drags a ghost of the building. OnPointerDown starts the
 * timing and OnFrame decides between movement and long press. Drag events then go to the owner's
 * callbacks or to the parent scroll view. Release, end of drag, disabling and loss of focus all
 * finish a long press through EndLongPress.
 */
#include "ui/ingame/build/build_panel_item.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_router.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "ui/common/sprites.h"
#include "ui/ingame/build/g_build_preview_res_item.h"
#include "ui/ingame/build/ui_place_block.h"

namespace UI::Panels {
namespace {

Vec2 PointerPosition()
{
    return Engine::Shared<Engine::PointerRouter>().Position();
}

std::string IconOf(const cfg::data::Build& build)
{
    return BuildTools::GetIcon(build, GameModeDefault::Running().Save->GetCountry()).value_or("");
}

} // namespace

void BuildPanelItem::OnCreated()
{
    parentScroll = Node().GetComponentInParent<ScrollView>();
    if (BuildButton)
        BuildButton->Clicked += {this, &BuildPanelItem::OnBuildButtonClick};
}

void BuildPanelItem::Refresh(const cfg::data::Build& info, bool isShowBuild)
{
    if (BuildButton)
        BuildButton->Node().SetActive(isShowBuild);
    Info = &info;

    Icon->SetSprite(Sprites::OfBuilding(info));
    Name->SetText(info.Name);

    ResourceRoot->DestroyChildren();
    for (const cfg::Common::KeyValueInt& cost : GameTools::GetCost(info)) {
        SceneObject& entry = ResTemplate->Instantiate(ResourceRoot.Get());
        entry.RequireComponent<GBuildPreviewResItem>().Refresh(cost.Key, cost.Value);
    }
}

// Clears only the flags and the timer. The ghost in Place is removed by EndLongPress, which is why
// Interrupt calls that first.
void BuildPanelItem::ResetState()
{
    isPointerDown = false;
    isLongPressed = false;
    isDragging = false;
    isPointerMoved = false;
    longPressTime = 0;
}

bool BuildPanelItem::IsBuildButtonPointer(const PointerEvent& event) const
{
    // Goes by the object on which the press began; such events belong to the build button and must
    // not start a long press or count as a tap on the card.
    return BuildButton && event.Pressed && event.Pressed->IsWithin(BuildButton->Node());
}

void BuildPanelItem::OnPointerDown(const PointerEvent& event)
{
    if (IsBuildButtonPointer(event))
        return;
    ResetState();
    isPointerDown = true;
    initialPointerPosition = event.Position;
}

void BuildPanelItem::OnFrame()
{
    // Once the press has moved or become a long press, timing stops until the next OnPointerDown.
    if (!isPointerDown || isLongPressed || isPointerMoved)
        return;
    // Unscaled time lets the press ripen while the open menu holds the game paused.
    longPressTime += Engine::Time::UnscaledDelta();
    // Movement is tested first, so a frame that passes both limits counts as a scroll. A distance
    // of exactly dragThreshold still counts as holding still.
    if (glm::distance(PointerPosition(), initialPointerPosition) > dragThreshold) {
        isPointerMoved = true;
        longPressTime = 0;
    } else if (longPressTime >= longDuration) {
        longPressTime = 0;
        BeginLongPress(PointerPosition());
    }
}

void BuildPanelItem::BeginLongPress(Vec2 position)
{
    isLongPressed = true;
    isDragging = true;
    const std::string address = Engine::Template::AddressOf("Prefabs/Panels/UIPlaceBlock");
    Place = GameTools::Instantiate(address, &Engine::Canvas::Current()->Node()).RequireComponent<UIPlaceBlock>();
    Place->Refresh(IconOf(*Info));
    OnLoogStartAction(*this, Place.Get(), position);
}

void BuildPanelItem::EndLongPress(Vec2 position)
{
    // The callback may disable the card, which must then find the press already ended.
    isLongPressed = false;
    isDragging = false;
    // Place is emptied before the callback runs, so a nested call finds no ghost and the end is
    // reported once.
    if (const Handle<UIPlaceBlock> ghost = std::exchange(Place, nullptr)) {
        ghost->Node().Destroy();
        OnLoogEndAction(*this, ghost.Get(), position);
    }
}

void BuildPanelItem::OnBeginDrag(const PointerEvent& event)
{
    if (isLongPressed)
        isDragging = true;
    else if (parentScroll)
        parentScroll->OnBeginDrag(event);
}

void BuildPanelItem::OnDrag(const PointerEvent& event)
{
    // The list must not scroll under a dragged ghost, so the second branch tests isLongPressed
    // again in case Place is null.
    if (isLongPressed && Place)
        OnLoogMoveAction(*this, Place.Get(), event.Position);
    else if (!isLongPressed && parentScroll)
        parentScroll->OnDrag(event);
}

void BuildPanelItem::OnPointerUp(const PointerEvent& event)
{
    if (IsBuildButtonPointer(event))
        return;
    isPointerDown = false;
    if (isLongPressed)
        EndLongPress(event.Position);
}

void BuildPanelItem::OnEndDrag(const PointerEvent& event)
{
    if (isLongPressed)
        EndLongPress(event.Position);
    else if (parentScroll)
        parentScroll->OnEndDrag(event);
}

void BuildPanelItem::OnPointerClick(const PointerEvent& event)
{
    // OnPointerUp leaves isPointerMoved set, so a click that follows a scroll is still recognised
    // here and ignored.
    if (!IsBuildButtonPointer(event) && !isDragging && !isLongPressed && !isPointerMoved)
        OnClickAction(*this);
}

void BuildPanelItem::OnDisabled()
{
    // The ghost hangs on the canvas, not on the card, and would stay behind when the card is
    // disabled in mid-drag.
    Interrupt();
}

void BuildPanelItem::OnAppFocus(bool hasFocus)
{
    if (!hasFocus)
        Interrupt();
}

void BuildPanelItem::Interrupt()
{
    // No pointer event comes with an interruption, so the drag ends at the pointer's current
    // position.
    if (isLongPressed)
        EndLongPress(PointerPosition());
    ResetState();
}

} // namespace UI::Panels
