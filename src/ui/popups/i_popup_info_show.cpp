/*
 * Places an information box around a target point and keeps its content within an area. The
 * target's share of the screen picks the side and the band.
 */
#include "ui/popups/i_popup_info_show.h"

#include "engine/core/shared.h"
#include "engine/platform/screen.h"

namespace UI::Panels {
namespace {

constexpr float TopBand = 0.8f;
constexpr float BottomBand = 0.4f;
constexpr float EdgeGap = 4;

} // namespace

void IPopupInfoShow::RefreshUI(Vec2 target)
{
    // At a height of 850 on a screen of 1000 the share is 0.85, above 0.8, so the content slides
    // down.
    const Vec2 share = target / Vec2(Engine::Shared<Engine::Screen>().Size());
    const Band band = share.y > TopBand ? Band::Top : share.y < BottomBand ? Band::Bottom : Band::Center;
    SetPosition(share.x > 0.5f ? Side::Right : Side::Left, band);
}

void IPopupInfoShow::SetPosition(Side side, Band band)
{
    const float direction = side == Side::Left ? 1 : -1;
    Jiao->SetAnchoredPosition({-direction * JiaoOffset, 0});
    Jiao->Node().SetLocalScale(Vec3(direction, 1, 1));
    Context->SetAnchoredPosition({direction * UIDiffPos, 0});
    InfoContext->SetAnchoredPosition({0, band == Band::Top ? -InfoOffset : band == Band::Bottom ? InfoOffset : 0});
}

void IPopupInfoShow::KeepWithin(RectTransform& area)
{
    // An area of 1080 and content of 400 give 340 - 4 = 336; with the box at 300, the content may
    // lie from -636 to 36. The floor of 0 keeps the clamp's bounds in order when the content is
    // taller than the area.
    const float reach = std::max((area.Size().y - InfoContext->Size().y) / 2 - EdgeGap, 0.0f);
    const float target = Box().AnchoredPosition().y;
    InfoContext->SetAnchoredPosition(
        {0, std::clamp(InfoContext->AnchoredPosition().y, -reach - target, reach - target)});
}

} // namespace UI::Panels
