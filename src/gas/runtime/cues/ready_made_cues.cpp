/*
 * Implements the ready-made cues as private spec classes that only `CreateSpec` can reach. The
 * animation specs find their animator while being constructed, and the sound spec gets its audio
 * source then too; the effect spec waits for `OnAdd` to create its instance. Later calls act
 * through stored handles, which they test first, so a missing target turns the call into a no-op.
 * Construction reads `Owner`, so a spec must be created with an effect or ability whose owner
 * exists.
 */
#include "gas/runtime/cues/ready_made_cues.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/template.h"
#include "gas/runtime/ability_system_component.h"

namespace GAS::Runtime {
namespace {

using Engine::Animator;

// An empty path means the owner itself. A path that leads nowhere and an object without an
// animator end alike: an error in the log and a null result, which the specs accept.
Handle<Animator> FindAnimator(const GameplayCue& cue, SceneObject& owner, const std::string& path, bool includeChildren)
{
    Animator* animator = nullptr;
    if (const SceneObject* object = path.empty() ? &owner : owner.Find(path))
        animator = includeChildren ? object->GetComponentInChildren<Animator>() : object->GetComponent<Animator>();
    if (!animator) {
        Log::Error("Animator is null. Please check the cue asset: {0}, AnimatorRelativePath: {1}, "
                   "IncludeChildrenAnimator: {2}",
                   cue.AssetName(), path, Engine::BoolText(includeChildren));
    }
    return animator;
}

class CueAnimationSpec final : public GameplayCueDurationalSpecT<CueAnimation> {
public:
    using TypedCueSpec::TypedCueSpec;

    void OnAdd() override
    {
        if (_animator)
            _animator->Play(cue.StateName);
    }

private:
    // Runs after the base class constructor, which has already set `cue` and `Owner`. The search
    // happens once, so the spec keeps this animator even if the hierarchy changes later.
    Handle<Animator> _animator =
        FindAnimator(cue, Owner->Node(), cue.AnimatorRelativePath, cue.IncludeChildrenAnimator);
};

class CueAnimationOneShotSpec final : public GameplayCueInstantSpecT<CueAnimationOneShot> {
public:
    using TypedCueSpec::TypedCueSpec;

    void Trigger() override
    {
        if (_animator)
            _animator->Play(cue.StateName);
    }

private:
    Handle<Animator> _animator =
        FindAnimator(cue, Owner->Node(), cue.AnimatorRelativePath, cue.IncludeChildrenAnimator);
};

// Follows the effect's activation, not `OnAdd` and `OnRemove`. Deactivating writes the cue's
// `defaultSpeed`; the speed the animator had before is not remembered.
class GCS_ChangeAnimationSpeed final : public GameplayCueDurationalSpecT<CueAnimationSpeedModifier> {
public:
    using TypedCueSpec::TypedCueSpec;

    void OnGameplayEffectActivate() override { SetSpeed(cue.speed); }
    void OnGameplayEffectDeactivate() override { SetSpeed(cue.defaultSpeed); }

private:
    void SetSpeed(float speed)
    {
        if (_animator)
            _animator->Speed = speed;
    }

    Handle<Animator> _animator =
        FindAnimator(cue, Owner->Node(), cue.animatorRelativePath, cue.includeChildrenAnimator);
};

class CuePlaySoundSpec final : public GameplayCueDurationalSpecT<CuePlaySound> {
public:
    CuePlaySoundSpec(const CuePlaySound& definition, const GameplayCueParameters& parameters)
        : TypedCueSpec(definition, parameters)
    {
        // A detached sound gets an object of its own, placed where the owner is now; it does not
        // follow the owner afterwards.
        SceneObject& carrier = cue.isAttachToOwner ? Owner->Node() : SceneObject::Create("SoundRoot");
        if (!cue.isAttachToOwner)
            carrier.SetPosition(Owner->Node().Position());
        // When attached, a source the owner already has is reused, so `OnAdd` sets that source's
        // clip and `OnRemove` empties it.
        _audioSource = carrier.GetOrAddComponent<Engine::AudioSource>();
    }

    void OnAdd() override
    {
        if (!_audioSource)
            return;
        _audioSource->Clip = cue.soundEffect;
        _audioSource->Play();
    }

    void OnRemove() override
    {
        if (!_audioSource)
            return;
        _audioSource->Stop();
        _audioSource->Clip = nullptr;
        // Only the object created by this spec is destroyed, never the owner's. Emptying the
        // handle first lets a second `OnRemove` return at the check above.
        if (!cue.isAttachToOwner)
            std::exchange(_audioSource, nullptr)->Node().Destroy();
    }

private:
    Handle<Engine::AudioSource> _audioSource;
};

class CueVFXSpec final : public GameplayCueDurationalSpecT<CueVFX> {
public:
    using TypedCueSpec::TypedCueSpec;

    void OnAdd() override
    {
        // The prefab is optional; without one the handle stays null and the other calls do
        // nothing.
        if (!cue.VfxPrefab)
            return;
        SceneObject& owner = Owner->Node();
        _vfxInstance = cue.VfxPrefab->Instantiate(cue.IsAttachToTarget ? &owner : nullptr);
        // With a parent the offset is relative to the owner; without one, local and world position
        // are the same and the owner's position is added. For an owner at x 5 and an offset of 1,
        // x is set to 1 when attached and to 6 when not.
        _vfxInstance->SetLocalPosition(cue.IsAttachToTarget ? cue.Offset : owner.Position() + cue.Offset);
        // Only the z part of the cue's rotation is used.
        _vfxInstance->SetLocalRotation(cue.Rotation.z);
        _vfxInstance->SetLocalScale(cue.Scale);
        // Decides whether the instance shows between being added and the effect's first
        // activation.
        SetVisible(cue.ActiveWhenAdded);
    }

    void OnRemove() override
    {
        // The handle is emptied as it is read, so a repeated `OnRemove`, or one without `OnAdd`,
        // finds null and destroys nothing.
        if (const auto instance = std::exchange(_vfxInstance, nullptr))
            instance->Destroy();
    }

    // Activation toggles the existing instance and does not create one, so hiding and showing it
    // again keeps the same object.
    void OnGameplayEffectActivate() override { SetVisible(true); }
    void OnGameplayEffectDeactivate() override { SetVisible(false); }

private:
    void SetVisible(bool visible)
    {
        if (_vfxInstance)
            _vfxInstance->SetActive(visible);
    }

    Handle<SceneObject> _vfxInstance;
};

} // namespace

// The spec keeps a reference to this cue, as do those of the cues below, so the cue must outlive
// it.
std::unique_ptr<GameplayCueDurationalSpec> CueAnimation::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<CueAnimationSpec>(*this, parameters);
}

std::unique_ptr<GameplayCueInstantSpec> CueAnimationOneShot::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<CueAnimationOneShotSpec>(*this, parameters);
}

std::unique_ptr<GameplayCueDurationalSpec>
CueAnimationSpeedModifier::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCS_ChangeAnimationSpeed>(*this, parameters);
}

// Creating this spec already finds or adds the audio source, and for a detached sound creates its
// carrier object, before `OnAdd` plays anything.
std::unique_ptr<GameplayCueDurationalSpec> CuePlaySound::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<CuePlaySoundSpec>(*this, parameters);
}

std::unique_ptr<GameplayCueDurationalSpec> CueVFX::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<CueVFXSpec>(*this, parameters);
}

} // namespace GAS::Runtime
