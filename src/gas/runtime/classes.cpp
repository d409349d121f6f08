/*
 * Fills two registries with the runtime's own types. The component, the assets, the calculations
 * and the cues go to `ClassRegistry`, while the ability tasks and the catchers go to `TypeUtil`
 * under their full names. A new type of these kinds needs a place in the matching list or a
 * registration of its own.
 */
#include "gas/runtime/classes.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "gas/general/type_util.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/ability_system_component_preset.h"
#include "gas/runtime/cues/ready_made_cues.h"
#include "gas/runtime/effects/gameplay_effect_data.h"
#include "gas/runtime/effects/magnitude_calculations.h"
#include "gas/runtime/timeline/area_catchers.h"
#include "gas/runtime/timeline/timeline_ability_asset.h"

namespace GAS::Runtime {

void RegisterGasRuntimeClasses()
{
    using Engine::ClassRegistry;
    using General::TypeUtil;

    ClassRegistry::Register<AbilitySystemComponent, AbilitySystemComponentPreset, GameplayEffectAsset,
                            TimelineAbilityAsset, ExecutionCalculation>();
    ClassRegistry::Register<ScalableFloatModCalculation, StackModCalculation, AttributeBasedModCalculation,
                            AttrBasedWithStackModCalculation, SetByCallerFromNameModCalculation,
                            SetByCallerFromTagModCalculation>();
    ClassRegistry::Register<CueAnimation, CueAnimationOneShot, CueAnimationSpeedModifier, CuePlaySound, CueVFX>();
    // These go by full name, so renaming one or moving it to another namespace changes the name it
    // is registered under.
    TypeUtil::RegisterByFullName<DefaultInstantAbilityTask, DefaultOngoingAbilityTask, ApplyCostAndCoolDown>();
    TypeUtil::RegisterByFullName<CatchSelf, CatchTarget, CatchAreaBox2D, CatchAreaCircle2D>();
}

} // namespace GAS::Runtime
