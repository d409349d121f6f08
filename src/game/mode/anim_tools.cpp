/*
 * Plays the small animations over buildings: a countdown that follows an output timer, and
 * resource tips that drop in, rise and fade. ShowResourceTip takes a tip from the pool, and the
 * end of its tween sequence gives it back. The callbacks hold handles, since the objects they use
 * may be gone when they run.
 */
#include "game/mode/anim_tools.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/buildings/place_countdown_effect.h"
#include "game/mode/template_paths.h"
#include "game/triggers/trigger_build_base.h"

namespace Tools::AnimTools {
namespace {

constexpr Vec3 TipDrop{0, -0.15f, 0};
constexpr float TipDropSeconds = 0.3f;
constexpr Vec3 TipRise{0, 0.3f, 0};
constexpr float TipRiseSeconds = 0.4f;

} // namespace

void BindROutputShowTimeUI(TriggerBuildBase& trigger)
{
    const Handle<IBuildOutputResource> producer = dynamic_cast<IBuildOutputResource*>(&trigger);
    if (!producer || !producer->BuildOutputTime || !trigger.Build || !trigger.Build->CountdownEffect)
        return;

    using Countdown = UI::Effect::PlaceCountdownEffect;
    const Handle<Countdown> picture = trigger.Build->CountdownEffect;
    const auto countDown = [picture, producer] {
        // Asked again here, because the producer or its timer may have gone since the binding.
        if (producer && producer->BuildOutputTime)
            picture->StartCountdown(producer->ROutputTimeRemain());
    };
    const Engine::Action flip(picture, [picture, countDown] { picture->StartFlip({picture, countDown}); });

    Manager::TweenInfo& timer = *producer->BuildOutputTime;
    timer.OnComplete += flip;
    timer.OnPause += {picture.Get(), &Countdown::Pause};
    timer.OnPlay += {picture.Get(), &Countdown::Play};
    // The first round needs this direct call, as OnComplete would start the countdown only from
    // the next round on.
    flip();
}

void BuildTipsResource(SceneObject& tips, Engine::Action complete)
{
    const Handle<Engine::SpriteRenderer> sprite = tips.GetComponentInChildren<Engine::SpriteRenderer>();
    const Handle<Engine::WorldText> text = tips.GetComponentInChildren<Engine::WorldText>();
    const auto setAlpha = [sprite, text](float alpha) {
        if (sprite)
            sprite->Color.A = alpha;
        if (sprite && text)
            text->Color = sprite->Color;
    };
    const auto putAway = [tip = Handle<SceneObject>(tips), complete] {
        // The tip goes back first, so `complete` must not count on it still being in use.
        Manager::ObjectPoolManager::Instance().ReleaseObject(tip.Get());
        complete();
    };

    const Lifetime life = tips.CurrentLife();
    const Vec3 start = tips.LocalPosition();
    // Hides the tip at once, whatever alpha its last use left behind.
    setAlpha(0);
    Tweens::Sequence()
        .Append(Tweens::LocalMove(tips, start + TipDrop, TipDropSeconds).SetEase(Ease::InOutCubic))
        .Join(Tweens::Value(life, 0.0f, 1.0f, TipDropSeconds, setAlpha).SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMove(tips, start + TipRise, TipRiseSeconds).SetEase(Ease::InOutCubic))
        .Join(Tweens::Value(life, 1.0f, 0.0f, TipRiseSeconds, setAlpha).SetEase(Ease::InExpo))
        .OnComplete(putAway);
}

bool ShowResourceTip(SceneObject& parent, Vec3 position, const std::string& key, int value, bool isShowCount)
{
    SceneObject* tip =
        Manager::ObjectPoolManager::Instance().GetObject(TemplatePaths::Block("TipsBuildBlockResource"), &parent);
    if (!tip)
        return false;
    // Has to come before BuildTipsResource, which takes the current position as the start of the
    // movement.
    tip->SetPosition(position);
    tip->RequireComponent<TipsBuildBlockResource>().Refresh(key, value, isShowCount);
    BuildTipsResource(*tip);
    return true;
}

float QueuedTipGap(std::size_t waiting)
{
    // Up to 5 waiting tips give the full 0.5 seconds, 10 give 2500 / 10 = 250 ms, and from 13 on
    // the lower limit of 0.2 seconds holds. The max avoids a division by zero for an empty queue.
    const int milliseconds = Engine::ToInt(500 / std::max(1.0f, static_cast<float>(waiting)) * 5);
    return static_cast<float>(Engine::Clamp(milliseconds, 200, 500)) / 1000;
}

} // namespace Tools::AnimTools
