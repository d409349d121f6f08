/*
 * Keeps a list of timers and advances each playing one by the frame's time delta, firing it when
 * its delay is reached. `DelayedCallError` makes and lists a timer; the manager then restarts it
 * or takes it off the list according to its loop count.
 */
#include "foundation/timing/tween_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Manager {

TweenInfoRef TweenInfo::SetLoops(int count)
{
    // With a count of 3, the first two firings lower `Loop` to 2 and then 1, and the third takes
    // the timer off the list.
    Loop = count;
    return shared_from_this();
}

void TweenInfo::Play()
{
    IsPlay = true;
    OnPlay();
}

void TweenInfo::Pause()
{
    IsPlay = false;
    OnPause();
}

void TweenInfo::Kill()
{
    TweenManager::Instance().RemoveTween(*this);
}

TweenInfoRef TweenManager::AddTween(TweenInfoRef tween)
{
    // Lets the walk in `OnFrame` tell whether a timer is still listed without searching the list.
    ++tween->_timesListed;
    _tweens.push_back(tween);
    return tween;
}

void TweenManager::RemoveTween(TweenInfo& tween)
{
    const auto listed = std::ranges::find(_tweens, &tween, &TweenInfoRef::get);
    if (listed == _tweens.end())
        return;
    --tween._timesListed;
    _tweens.erase(listed);
}

void TweenManager::OnFrame()
{
    // Callbacks add and kill timers, so the walk goes over a copy and skips those that have left the list.
    _walked.assign(_tweens.rbegin(), _tweens.rend());
    // A timer added by a callback is not in the copy and first advances in the next frame. The
    // copy also keeps a timer alive while its own callback kills it.
    for (const TweenInfoRef& tween : _walked) {
        // Tested before `IsPlay`, so a paused timer leaves the list too when its owner has ended.
        if (!tween->Owner)
            RemoveTween(*tween);
        else if (tween->_timesListed > 0 && tween->IsPlay)
            Advance(*tween);
    }
    _walked.clear();
}

void TweenManager::Advance(TweenInfo& tween)
{
    tween.Time += Engine::Time::Delta();
    if (tween.Time < tween.Delay)
        return;

    // The loop count and the list are settled before the callbacks run, so what `Func` changes on
    // its own timer, such as a new `SetLoops`, is not overwritten afterwards.
    if (tween.Loop == TweenInfo::Forever) {
        tween.Time = 0;
    } else if (tween.Loop >= 2) {
        --tween.Loop;
        tween.Time = 0;
    } else {
        RemoveTween(tween);
    }
    Engine::Guard("a timer", [&] {
        tween.Func();
        tween.OnComplete();
    });
}

} // namespace Manager

namespace Tools::TweenTools {

Manager::TweenInfoRef DelayedCallError(float delay, Engine::Action callback)
{
    return DelayedCallError(Lifetime::Application(), delay, std::move(callback));
}

Manager::TweenInfoRef DelayedCallError(Lifetime owner, float delay, Engine::Action callback)
{
    auto tween = std::make_shared<Manager::TweenInfo>();
    tween->Owner = owner;
    tween->Delay = delay;
    tween->Func = std::move(callback);
    return Manager::TweenManager::Instance().AddTween(std::move(tween));
}

} // namespace Tools::TweenTools
