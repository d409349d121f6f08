/*
 * Maps animation names to clips and plays them on the skeleton's tracks. Movement events drive the
 * `Move` track: a start plays the current move clip, a further move swaps it if the choice has
 * changed, and an end goes back to waiting. Other code can replace the run through
 * `MoveAnimRecord`, and the change shows at the next move event. A missing skeleton or clip leads
 * to a warning, not a failure.
 */
#include "game/units/look/anim_component.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"

using Engine::EnumName;

namespace {

/// The clip of each `SAnimationName`, in its order. Monsters share clip names, each with its own skeleton.
constexpr std::string_view SAnimationNameMap[] = {
    "idle",     "run",        "walk",       "die",      "attack_0",   "attack_1_1", "attack_2",
    "attack_4", "attack_1_0", "attack_1_2", "charge",   "celebrate",  "attack_0",   "attack",
    "attack_0", "attack_1",   "attack_0",   "attack_1", "attack_2_1", "attack_2_0",
};
// Catches a name added without its clip, but not two clips in the wrong order.
static_assert(std::size(SAnimationNameMap) == Engine::EnumMembers<CAnimComponent::SAnimationName>.size());

/// Empty for a number that is no member.
std::string_view ClipOf(CAnimComponent::SAnimationName name)
{
    // The unsigned cast turns a negative number into a huge one, so the single comparison below
    // covers both ends.
    const auto index = static_cast<std::size_t>(name);
    return index < std::size(SAnimationNameMap) ? SAnimationNameMap[index] : std::string_view();
}

} // namespace

Engine::SkeletonAnimation* CAnimComponent::FindSkeleton() const
{
    const CSpineComponent* spine = FindSibling(_spine);
    return spine && spine->Skeleton && spine->Skeleton->Data() ? spine->Skeleton.Get() : nullptr;
}

void CAnimComponent::SetSkeletonAnimation(SAnimationLayer index, SAnimationName key, bool loop, float crossTime,
                                          float scale, bool clear)
{
    Engine::SkeletonAnimation* skeleton = FindSkeleton();
    if (!skeleton) {
        Log::Warning("[CAnimComponent][SetSkeletonAnimation] 无法播放动画，骨骼实例为空");
        return;
    }
    const std::string_view clip = ClipOf(key);
    if (!skeleton->HasClip(clip)) {
        Log::Warning("[CAnimComponent][SetSkeletonAnimation] 角色 {0}（ID: {1}）不存在动画: {2}（{3}）", Node().Name,
                     Node().InstanceNumber(), EnumName(key), clip);
        return;
    }
    // Cleared only once the clip is known to exist, so a request that fails leaves the track as it
    // was.
    if (clear)
        ClearSkeletonAnimation(index);
    skeleton->Play(static_cast<int>(index), clip, {.Loop = loop, .MixSeconds = crossTime, .TimeScale = scale});
}

void CAnimComponent::ClearSkeletonAnimation(SAnimationLayer index, float mixDuration)
{
    if (Engine::SkeletonAnimation* skeleton = FindSkeleton())
        skeleton->MixOut(static_cast<int>(index), mixDuration);
}

Task<> CAnimComponent::SetPayOneAnimation(SAnimationLayer index, SAnimationName key)
{
    // The fighter may die, and its pooled body start another life, during the wait. The handle
    // then tests false and the new life's track is left alone.
    const LifeHandle<CAnimComponent> self(this);
    SetSkeletonAnimation(index, key, false);
    // A clip that cannot be found lasts 0, so there is no wait and the track is cleared at once.
    if (const int milliseconds = Engine::ToInt(GetAnimationTotalDuration(key) * 1000); milliseconds > 0)
        co_await Delay(static_cast<float>(milliseconds) / 1000);
    if (self)
        self->ClearSkeletonAnimation(index);
}

float CAnimComponent::GetAnimationTotalDuration(SAnimationName animName) const
{
    const Engine::SkeletonAnimation* skeleton = FindSkeleton();
    const std::string_view clip = ClipOf(animName);
    // The order matters: the skeleton is tested before it is used, and one warning names the first
    // cause. These three branches all fall through to 0.
    if (!skeleton)
        Log::Warning("[CAnimComponent] 骨骼实例为空，无法获取动画时长");
    else if (clip.empty())
        Log::Warning("[CAnimComponent] 未找到动画名称映射: {0}", EnumName(animName));
    else if (!skeleton->HasClip(clip))
        Log::Warning("[CAnimComponent] 骨骼中不存在动画: {}", clip);
    else
        return skeleton->ClipSeconds(clip);
    return 0;
}

CAnimComponent::SAnimationName CAnimComponent::GetMoveAnim() const
{
    return MoveAnimRecord.empty() ? SAnimationName::奔跑 : MoveAnimRecord.begin()->second;
}

bool CAnimComponent::IsFacingRight() const
{
    const Engine::SkeletonAnimation* skeleton = FindSkeleton();
    // Without a skeleton a character counts as facing right, as an unflipped one does.
    return !skeleton || !skeleton->FlipX;
}

void CAnimComponent::OnCStart()
{
    CMove = Node().GetComponent<CMoveComponent>();
    // Nothing is subscribed without a move component, which is why the handlers can use `CMove`
    // unchecked.
    if (!CMove)
        return;
    CMove->OnStartMoveAction += {this, &CAnimComponent::OnStartMove};
    CMove->OnMoveAction += {this, &CAnimComponent::OnMove};
    CMove->OnEndMoveAction += {this, &CAnimComponent::OnEndMove};
    CMove->OnUpdateTowardsAction += {this, &CAnimComponent::OnUpdateTowards};
}

void CAnimComponent::OnCDestroy()
{
    // A cue that outlived the fighter must not hand its walk or run to the next user of the pooled body.
    MoveAnimRecord.Clear();
}

void CAnimComponent::OnStartMove()
{
    // Remembered so that `OnMove` can tell when the choice has changed.
    LastMoveAnim = GetMoveAnim();
    SetSkeletonAnimation(SAnimationLayer::Move, LastMoveAnim, true);
}

void CAnimComponent::OnMove()
{
    // If a cue sets the charge during a run, the next move starts the charge; once the cue is
    // cleared, the move after that brings back the run. Without the comparison the same loop would
    // be requested again at every move.
    if (GetMoveAnim() != LastMoveAnim)
        OnStartMove();
}

void CAnimComponent::OnEndMove()
{
    SetSkeletonAnimation(SAnimationLayer::Move, SAnimationName::等待, true);
}

void CAnimComponent::OnUpdateTowards()
{
    using enum CMoveComponent::MoveTowards;
    Engine::SkeletonAnimation* skeleton = FindSkeleton();
    // Our skeletons turn by mirroring, which draws the same as a half turn about the upright axis.
    if (skeleton && (CMove->MTowards == Left || CMove->MTowards == Right))
        skeleton->FlipX = CMove->MTowards == Left;
}
