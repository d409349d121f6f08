/*
 * Keeps a position counted in pages and moves the content by it in each late frame. A drag writes
 * the position directly; letting go hands it to a tween that runs to a whole page and then raises
 * PageChanged. `_positionAtPress` is set only during a drag.
 */
#include "engine/widgets/page_view.h"

namespace Engine {
namespace {

constexpr float TurnSeconds = 0.25f;
/// The share of a page that a swipe must cover to turn it.
constexpr float TurningSwipe = 0.12f;
/// How far the ends give way, in pages.
constexpr float Give = 0.1f;

} // namespace

int PageView::PageCount() const
{
    return static_cast<int>(Content->Node().Children().size());
}

void PageView::GoToPage(int page)
{
    // Takes effect before the tween ends, so a second call during a turn counts from the target
    // page. Empty content gives page 0.
    _page = std::max(std::min(page, PageCount() - 1), 0);
    _turn.Kill();
    _turn = Tweens::Value(this, _position, static_cast<float>(_page), TurnSeconds, [this](float at) { _position = at; })
                .SetEase(Ease::OutCubic)
                .SetUnscaled()
                .OnComplete([this] { PageChanged(_page); });
}

void PageView::OnLateFrame()
{
    const Vec2 size = Box().Size();
    // Repeated in each frame, so that pages follow a change of the view's size and new pages get
    // theirs.
    for (SceneObject* page : Content->Node().Children())
        RectTransform::Of(*page).SetSize(size);
    Content->SetAnchoredPosition({-_position * size.x, 0});
}

void PageView::OnDisabled()
{
    // A drag cut short leaves no turn to finish it, so the position jumps back to the page.
    if (std::exchange(_positionAtPress, std::nullopt))
        _position = static_cast<float>(_page);
}

void PageView::OnBeginDrag(const PointerEvent&)
{
    _turn.Kill();
    _positionAtPress = _position;
}

void PageView::OnDrag(const PointerEvent& event)
{
    // With three pages the position stays between -0.1 and 2.1.
    if (_positionAtPress)
        _position = Clamp(*_positionAtPress + Swiped(event), -Give, static_cast<float>(PageCount() - 1) + Give);
}

void PageView::OnEndDrag(const PointerEvent& event)
{
    if (!std::exchange(_positionAtPress, std::nullopt))
        return;
    const float swiped = Swiped(event);
    // In a view 500 wide, less than 60 springs back to the same page, which raises PageChanged
    // too. A longer swipe turns one page, however long it is.
    if (std::abs(swiped) < TurningSwipe)
        GoToPage(_page);
    else
        GoToPage(swiped > 0 ? _page + 1 : _page - 1);
}

float PageView::Swiped(const PointerEvent& event)
{
    // Press minus present position, so that moving to the left counts as positive, toward later
    // pages.
    const float distance = Box().ScreenToLocal(event.PressPosition).x - Box().ScreenToLocal(event.Position).x;
    return distance / std::max(Box().Size().x, 1.0f);
}

} // namespace Engine
