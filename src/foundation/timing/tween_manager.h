#pragma once

#include "engine/core/delegate.h"
#include "foundation/singleton_scene.h"

namespace Manager {

/// One timer on game time, shared between the timer list and whoever made it.
class TweenInfo : public std::enable_shared_from_this<TweenInfo> {
public:
    static constexpr int Forever = -1;

    /// Seconds of one period. Time beyond it is dropped, so a period lasts at least this long.
    float Delay = 0;
    Engine::Action Func;
    /// Firings left: `Forever`, or a count; anything below 2 makes the next one the last.
    int Loop = 1;
    /// Seconds into the current period.
    float Time = 0;
    bool IsPlay = true;
    /// After `Func`, at every firing.
    Multicast<> OnComplete;
    Multicast<> OnPlay;
    Multicast<> OnPause;
    /// The timer leaves the list when this ends.
    Lifetime Owner = Lifetime::Application();

    std::shared_ptr<TweenInfo> SetLoops(int count);
    void SetDelay(float delay) { Delay = delay; }
    void Play();
    void Pause();
    float Percentage() const { return Time / Delay; }
    /// Takes the timer off the list without calling anything.
    void Kill();

private:
    friend class TweenManager;

    int _timesListed = 0;
};

using TweenInfoRef = std::shared_ptr<TweenInfo>;

/// The game's timer list: construction, production and growth all run on it, so they follow the game speed and stand
/// still in a pause. Timers due in the same frame fire from the newest to the oldest.
class TweenManager final : public Velmor::Tools::SingletonScene<TweenManager> {
public:
    using TweenInfo = Manager::TweenInfo;

    const std::vector<TweenInfoRef>& Tweens() const { return _tweens; }

    TweenInfoRef AddTween(TweenInfoRef tween);
    void RemoveTween(TweenInfo& tween);

    void OnFrame() override;

private:
    void Advance(TweenInfo& tween);

    std::vector<TweenInfoRef> _tweens;
    std::vector<TweenInfoRef> _walked;
};

} // namespace Manager

namespace Tools::TweenTools {

/// Calls back once, after seconds of game time; `SetLoops` on the result makes it repeat.
Manager::TweenInfoRef DelayedCallError(float delay, Engine::Action callback);
/// The same, but the timer ends with its owner.
Manager::TweenInfoRef DelayedCallError(Lifetime owner, float delay, Engine::Action callback);

} // namespace Tools::TweenTools
