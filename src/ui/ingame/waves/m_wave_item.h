#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/mode/fwd.h"

namespace UI::Panels::PGameModeDefault {

/// The marker of one coming wave on the timeline. A tap on it tells what the wave holds.
class MWaveItem final : public Engine::Widget {
public:
    Handle<Image> ImageNode;
    Handle<Label> NumberText;
    DESCRIBE_FIELDS(ImageNode, NumberText)

    /// The wave's number from 1, the key of its row, and the play time at which it arrives.
    void SetLevel(int index, std::string_view level, int time);

    /// The pulse of a wave that is near.
    void StartTipAnimation();
    void StopTipAnimation();
    bool IsPulsing() const { return _pulse.IsActive(); }

    void OnCreated() override;

private:
    void OnClick();

    std::optional<std::string> _level;
    int _index = 0;
    int _time = 0;
    /// Ends by itself when the marker is destroyed or goes back to its pool.
    Tween _pulse;
};

} // namespace UI::Panels::PGameModeDefault
