/*
 * Fills one wave marker with its number and the data that a tap needs, and runs the endless scale
 * pulse of a near wave. SetLevel stores what OnClick reads later, so a tap before the first
 * SetLevel does nothing.
 */
#include "ui/ingame/waves/m_wave_item.h"

#include "config/config_manager.h"
#include "engine/widgets/button.h"
#include "game/mode/game_tools.h"

namespace UI::Panels::PGameModeDefault {
namespace {

constexpr float AnimationSeconds = 0.5f;
constexpr float PulseScale = 1.2f;
constexpr float RestScale = 1;

} // namespace

void MWaveItem::OnCreated()
{
    Node().RequireComponent<Button>().Clicked += {this, &MWaveItem::OnClick};
}

void MWaveItem::SetLevel(int index, std::string_view level, int time)
{
    _index = index;
    _level = level;
    _time = time;
    NumberText->SetText(std::to_string(index));
}

void MWaveItem::StartTipAnimation()
{
    if (IsPulsing())
        return;
    // The tween swings between the scale it starts from and PulseScale, so a start from another
    // scale would shift the whole pulse.
    Node().SetLocalScale(RestScale);
    _pulse = Tweens::Scale(Node(), PulseScale, AnimationSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetBackAndForth(Tween::Forever)
                 .SetUnscaled();
}

void MWaveItem::StopTipAnimation()
{
    if (!IsPulsing())
        return;
    _pulse.Kill();
    Node().SetLocalScale(RestScale);
}

void MWaveItem::OnClick()
{
    if (_level)
        GameTools::OpenLevelMessageBox(Manager::GameTables().TBLevels[*_level], _index, _time);
}

} // namespace UI::Panels::PGameModeDefault
