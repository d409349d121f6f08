/*
 * Carries out the one-shot cues: two play a sound and one floats a healing number over the owner.
 * Each `CreateSpec` wraps its cue and the parameters in a private spec, and `Trigger` does the
 * whole job in one call, leaving nothing to undo. The weapon sound and the healing text look up
 * the owner's components at that moment, so they follow its current equipment and health, and they
 * return quietly when something they need is missing.
 */
#include "gas/game/cues/instant_cues.h"

#include "engine/core/number_text.h"
#include "foundation/audio/audio_manager.h"
#include "game/units/look/effect_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::GameplayCue::Instant {

using Runtime::GameplayCueInstantSpec;
using Runtime::GameplayCueInstantSpecT;
using Runtime::GameplayCueParameters;

namespace {

/// Empty for a weapon that makes no sound. Enemies' equipment has the same keys behind "E_".
std::string_view AttackSoundOf(std::string_view equipKey)
{
    // Dropping the prefix lets both sides share one table: "E_TieJian" becomes "TieJian" and gives
    // "huijian.wav".
    if (equipKey.starts_with("E_"))
        equipKey.remove_prefix(2);
    if (equipKey == "GongJian" || equipKey == "Nu" || equipKey == "GangNu")
        return "shejian.wav";
    if (equipKey == "TieJian" || equipKey == "GangJian")
        return "huijian.wav";
    // A new weapon key is silent until it is added to these comparisons.
    return equipKey == "MuGun" ? "huibang.wav" : "";
}

class GCI_CurEquipNormalAttackSoundSpec final : public GameplayCueInstantSpec {
public:
    using GameplayCueInstantSpec::GameplayCueInstantSpec;

    void Trigger() override
    {
        const auto* arms = Owner->Node().GetComponent<CWeaponComponent>();
        if (!arms || !arms->CurWeapon)
            return;
        // A weapon without a bound key is treated like one with an unknown key. The result views a
        // string literal and not the key, so it stays valid after this statement.
        const std::string_view sound = AttackSoundOf(arms->CurWeapon->GetBindEquipKey().value_or(""));
        if (!sound.empty())
            Manager::AudioManager::Instance().PlaySfx(sound);
    }
};

class GCI_PlaySfxSoundSpec final : public GameplayCueInstantSpecT<Sfx::GCI_PlaySfxSound> {
public:
    using TypedCueSpec::TypedCueSpec;

    // The name comes straight from the cue's settings; unlike the weapon sound, it does not depend
    // on the owner.
    void Trigger() override { Manager::AudioManager::Instance().PlaySfx(cue.sfx); }
};

class GCI_RestoreHealthJumpTextSpec final : public GameplayCueInstantSpec {
public:
    using GameplayCueInstantSpec::GameplayCueInstantSpec;

    void Trigger() override
    {
        // Set only if an effect raised the cue, which is why a timeline gets no text.
        const Runtime::EffectSpecRef healing = _parameters.sourceGameplayEffectSpec;
        const auto attributes = Owner->AttrSet<Runtime::AS_GFightAttribute>();
        auto* effects = Owner->Node().GetComponent<CEffectComponent>();
        if (!healing || !attributes || !effects)
            return;
        // Execute cues come before the modifiers, so this is the health before the healing.
        if (attributes->FBlood.CurrentValue() < attributes->FBloodMax.CurrentValue()) {
            // The number shown is the first modifier's magnitude, so a healing effect must have
            // its hit-point modifier in first place. It is not cut to the missing health: at 95 of
            // 100 hit points, a healing of 20 still shows 20.
            const float amount = healing->Modifiers().at(0).ModiferMagnitude;
            effects->FightPopupText(Engine::FloatText(amount), Color::FromRgb(0x34DB4B), 0.05f, 0.1f, -0.1f);
        }
    }
};

} // namespace

std::unique_ptr<GameplayCueInstantSpec>
Sfx::GCI_CurEquipNormalAttackSound::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCI_CurEquipNormalAttackSoundSpec>(*this, parameters);
}

std::unique_ptr<GameplayCueInstantSpec> Sfx::GCI_PlaySfxSound::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCI_PlaySfxSoundSpec>(*this, parameters);
}

// The spec gets the effect to read its amount from through `parameters`; the cue itself has no
// settings.
std::unique_ptr<GameplayCueInstantSpec>
Font::GCI_RestoreHealthJumpText::CreateSpec(const GameplayCueParameters& parameters) const
{
    return std::make_unique<GCI_RestoreHealthJumpTextSpec>(*this, parameters);
}

} // namespace GAS::GameplayCue::Instant
