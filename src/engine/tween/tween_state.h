#pragma once

#include "engine/core/shared.h"
#include "engine/tween/tween.h"

#include <vector>

namespace Engine {

/// What a `Tween` refers to: a stretch of time that drives one value, or the steps that lie along it.
struct TweenState {
    struct Step {
        float Start = 0;
        std::shared_ptr<TweenState> State;
    };

    Lifetime Owner = Lifetime::Application();
    std::string Id;
    Ease Curve = Ease::Linear;
    bool IsUnscaled = false;
    int Plays = 1;
    /// Of one play.
    float Duration = 0;

    std::function<void(float)> Apply;
    std::vector<Step> Steps;
    Action Started, Updated, Completed;

    float Elapsed = 0;
    bool HasStarted = false;
    bool IsStep = false;
    bool IsOver = false;

    bool IsActive() const { return !IsOver && Owner; }
    float TotalDuration() const;

    /// Moves to a time since its start and runs the callbacks that fall due.
    void Seek(float elapsed);
    void Complete();

private:
    void Show(float time);

    float _shownTime = 0;
};

/// Steps the tweens that are no part of a sequence.
class TweenPlayer final : public System {
public:
    std::vector<std::shared_ptr<TweenState>> Playing;

    void OnPhase(Phase phase) override;
};

} // namespace Engine
