/*
 * Carries out the lasting cues on the owner's animation, movement and effect components. Each
 * `CreateSpec` wraps its cue and the parameters in a private spec, whose `OnAdd`, `OnTick` and
 * `OnRemove` do the visible work. A spec looks up its components once, when it is built, and tests
 * the handles before use. What `OnAdd` puts on the owner, `OnRemove` takes off again; facing is
 * the exception and stays as last set.
 */
#include "gas/game/cues/durational_cues.h"

#include "foundation/gas_manager.h"
#include "game/units/fight_character_base.h"
#include "game/units/look/effect_component.h"
#include "game/units/move_component.h"
#include "game/units/target_component.h"
#include "gas/runtime/ability_system_component.h"

#include <fmt/core.h>

namespace GAS::GameplayCue::Durational {

using Runtime::GameplayCueDurationalSpec;
using Runtime::GameplayCueDurationalSpecT;
using Runtime::GameplayCueParameters;

namespace {

using Layer = CAnimComponent::SAnimationLayer;
using Clip = CAnimComponent::SAnimationName;

// Blend times for clips set through `PlayOver` and for clearing their layer. Move clips use
// neither.
constexpr float MixInSeconds = 0.1f;
constexpr float MixOutSeconds = 0.2f;

// The handle is empty when the owner's node lacks the component, which is why the specs test it.
// The owner itself is not tested and must be alive when a spec is built.
template <class T>
Handle<T> PartOf(Handle<Runtime::AbilitySystemComponent> owner)
{
    return owner->Node().GetComponent<T>();
}

// Tells apart specs of the same class that run at the same time, on one owner or on several.
int NextId()
{
    return Manager::GasManager::Instance().NextUniqueID();
}

/// Without a span, as on an effect, the clip plays at its own speed.
void PlayOver(CAnimComponent& anim, Layer layer, Clip clip, float seconds)
{
    // A clip of 1.2 seconds over a span of 0.6 gets the scale 1.2 / 0.6 = 2 and runs twice as
    // fast. The test also keeps a span of zero out of the division.
    const float scale = seconds > 0 ? anim.GetAnimationTotalDuration(clip) / seconds : 1;
    anim.SetSkeletonAnimation(layer, clip, false, MixInSeconds, scale, true);
}

class GCD_PlaySpineAnimSpec final : public GameplayCueDurationalSpecT<GCD_PlaySpineAnim> {
public:
    using TypedCueSpec::TypedCueSpec;

    void OnAdd() override
    {
        if (!CAnim)
            return;
        // The move clip is registered under this spec's id and gets no time scale, so the cue's
        // duration does not affect its speed.
        if (cue.AnimLayer == Layer::Move)
            CAnim->SetMoveAnim(cue.AnimName, Id);
        else
            PlayOver(*CAnim, cue.AnimLayer, cue.AnimName, GetDuration());
    }

    void OnRemove() override
    {
        if (!CAnim)
            return;
        // The branch must match the one in `OnAdd`: a move clip is withdrawn by id, while another
        // layer is cleared with a blend.
        if (cue.AnimLayer == Layer::Move)
            CAnim->ClearMoveAnim(Id);
        else
            CAnim->ClearSkeletonAnimation(cue.AnimLayer, MixOutSeconds);
    }

private:
    // The base class is constructed before this initialiser runs, so `Owner` can already be read.
    Handle<CAnimComponent> CAnim = PartOf<CAnimComponent>(Owner);
    // Built once per spec because `OnRemove` has to pass the same id as `OnAdd`. With the number 7
    // it reads "GCD_PlaySpineAnimSpec_7".
    std::string Id = fmt::format("GCD_PlaySpineAnimSpec_{0}", NextId());
};

class GCD_FacingTargetDirectionSpec final : public GameplayCueDurationalSpec {
public:
    using GameplayCueDurationalSpec::GameplayCueDurationalSpec;

    // Turns the owner at once instead of waiting for the first tick.
    void OnAdd() override { OnTick(); }

    void OnTick() override
    {
        // Looked up anew on each tick, so a change of target is followed. Without a target the
        // owner keeps its present facing.
        const FightCharacterBase* target = CTarget && CMove ? CTarget->GetTarget() : nullptr;
        if (!target)
            return;
        // Only the horizontal positions count. An owner at x = 3 with its target at 5 turns right;
        // at equal x the comparison is false and it turns left.
        const bool isToTheRight = CMove->Node().Position().x < target->GetPosition().x;
        CMove->SetMTowards(isToTheRight ? CMoveComponent::MoveTowards::Right : CMoveComponent::MoveTowards::Left);
    }

private:
    Handle<CTargetComponent> CTarget = PartOf<CTargetComponent>(Owner);
    Handle<CMoveComponent> CMove = PartOf<CMoveComponent>(Owner);
};

// Holds the walking clip under its own id from `OnAdd` to `OnRemove` and does nothing in between.
class GCD_PlayerAdvanceMoveSpec final : public GameplayCueDurationalSpec {
public:
    using GameplayCueDurationalSpec::GameplayCueDurationalSpec;

    void OnAdd() override
    {
        if (CAnim)
            CAnim->SetMoveAnim(Clip::步行, Id);
    }

    void OnRemove() override
    {
        if (CAnim)
            CAnim->ClearMoveAnim(Id);
    }

private:
    Handle<CAnimComponent> CAnim = PartOf<CAnimComponent>(Owner);
    std::string Id = fmt::format("GCD_PlayerAdvanceMoveSpec_{0}", NextId());
};

class GCD_AddRoleEffectSpec final : public GameplayCueDurationalSpecT<Effect::GCD_AddRoleEffect> {
public:
    using TypedCueSpec::TypedCueSpec;

    void OnAdd() override
    {
        // The fighter is needed as well as the effect component, since its `SizeRange` sets the
        // placement and scale below.
        if (!CEffect || !Fight)
            return;
        effect = CEffect->AddEffect(cue.Effect);
        // Without an effect object the handle stays empty, and `OnRemove` then has nothing to
        // release.
        if (!effect)
            return;
        // For a `SizeRange` of 2 the effect sits 2.2 above the owner's origin at a scale of 5.
        // Position, rotation and scale are all assigned, so none depends on an earlier use of the
        // pooled object.
        effect->SetLocalPosition(Vec3(0, Fight->SizeRange * 1.1f, 0));
        effect->SetLocalRotation(0);
        effect->SetLocalScale(Fight->SizeRange * 2.5f);
    }

    void OnRemove() override
    {
        // The handle is emptied before the release, so a repeated call finds null and the object
        // goes back to the pool once.
        if (const auto shown = std::exchange(effect, nullptr))
            Manager::ObjectPoolManager::Instance().ReleaseObject(*shown);
    }

private:
    Handle<CEffectComponent> CEffect = PartOf<CEffectComponent>(Owner);
    Handle<FightCharacterBase> Fight = PartOf<FightCharacterBase>(Owner);
    /// Not a life handle: its life ends with the fighter's, and it must still be taken off the pooled body.
    Handle<SceneObject> effect;
};

class GCD_AttackPokeAnimSpec final : public GameplayCueDurationalSpec {
public:
    using GameplayCueDurationalSpec::GameplayCueDurationalSpec;

    void OnAdd() override
    {
        if (CAnim && CTarget)
            PlayOver(*CAnim, Layer::Attack, ChoosePoke(), GetDuration());
    }

    void OnRemove() override
    {
        // The target component is not needed here, so the layer is cleared even if that component
        // has gone since `OnAdd`.
        if (CAnim)
            CAnim->ClearSkeletonAnimation(Layer::Attack, MixOutSeconds);
    }

private:
    // Compares the height of the hit point with the owner's own; the caller has already tested
    // `CTarget`. A rise of 0.5 gives the upward poke, -0.5 the downward one, and 0.15 falls within
    // the 0.2 band and stays level. Without a target the height is ignored and the poke is level.
    Clip ChoosePoke() const
    {
        const float rise = CTarget->GetTargetHitPoint().y - CTarget->Node().Position().y;
        if (!CTarget->GetTarget() || std::abs(rise) <= 0.2f)
            return Clip::戳;
        return rise > 0 ? Clip::上戳 : Clip::下戳;
    }

    Handle<CAnimComponent> CAnim = PartOf<CAnimComponent>(Owner);
    Handle<CTargetComponent> CTarget = PartOf<CTargetComponent>(Owner);
};

} // namespace

// Uses a typed spec, because the spec reads the layer and the clip through `cue`.
SpecPtr GCD_PlaySpineAnim::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCD_PlaySpineAnimSpec>(*this, parameters);
}

// This cue has no settings of its own, so its spec derives from the untyped base.
SpecPtr Role::GCD_FacingTargetDirection::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCD_FacingTargetDirectionSpec>(*this, parameters);
}

SpecPtr Role::GCD_PlayerAdvanceMove::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCD_PlayerAdvanceMoveSpec>(*this, parameters);
}

SpecPtr Effect::GCD_AddRoleEffect::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCD_AddRoleEffectSpec>(*this, parameters);
}

SpecPtr Attack::GCD_AttackPokeAnim::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCD_AttackPokeAnimSpec>(*this, parameters);
}

} // namespace GAS::GameplayCue::Durational
