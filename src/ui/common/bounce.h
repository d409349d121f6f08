#pragma once

#include "engine/tween/tween.h"

namespace UI {

/// Lets a number that has changed swell and settle again, also while the game is paused.
class Bounce {
public:
    void Play(SceneObject& number)
    {
        _tween.Kill();
        _tween = Tweens::Sequence()
                     .Append(Tweens::Scale(number, 1.25f, 0.25f).SetEase(Ease::OutCubic))
                     .Append(Tweens::Scale(number, 1, 0.15f).SetEase(Ease::InCubic))
                     .SetUnscaled();
    }

private:
    Tween _tween;
};

} // namespace UI
