#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace Engine {

/// Shows one of a row of pages and snaps to the next when swiped. Its rectangle should `Clip`.
class PageView final : public Widget, public DragHandler {
public:
    /// A row anchored at the left. Its children are the pages, and get the size of the view.
    Handle<RectTransform> Content;
    DESCRIBE_FIELDS(Content)

    /// When the view has come to rest on a page.
    Multicast<int> PageChanged;

    int PageCount() const;
    /// The page that is shown or being turned to.
    int CurrentPage() const { return _page; }
    /// These stop at the first and the last page.
    void GoToPage(int page);
    void NextPage() { GoToPage(_page + 1); }
    void PreviousPage() { GoToPage(_page - 1); }

    void OnLateFrame() override;
    void OnDisabled() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// In pages, positive toward the later ones.
    float Swiped(const PointerEvent& event);

    int _page = 0;
    float _position = 0;
    std::optional<float> _positionAtPress;
    Tween _turn;
};

} // namespace Engine

using Engine::PageView;
