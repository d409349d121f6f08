/*
 * Enters the game's own GAS classes in two registries with a single call. Attribute sets,
 * magnitude calculations and cues go to the engine's `ClassRegistry`; the target catcher and the
 * ability tasks go to `TypeUtil`, which takes them by full name. The function is a flat list of
 * template arguments and keeps no state. A new class that content is to name needs its entry here
 * besides its definition.
 */
#include "gas/game/classes.h"

#include "gas/game/attribute_sets.h"
#include "gas/game/cues/durational_cues.h"
#include "gas/game/cues/instant_cues.h"
#include "gas/game/magnitude_calculations.h"
#include "gas/game/target_catcher.h"
#include "gas/game/tasks/boss_tasks.h"
#include "gas/game/tasks/charge_task.h"
#include "gas/game/tasks/melee_tasks.h"
#include "gas/game/tasks/ongoing_tasks.h"
#include "gas/game/tasks/projectile_tasks.h"
#include "gas/game/tasks/spell_tasks.h"
#include "gas/general/type_util.h"

void RegisterGasGameClasses()
{
    using namespace GAS::Runtime;
    namespace Instant = GAS::GameplayCue::Instant;
    namespace Durational = GAS::GameplayCue::Durational;
    using Engine::ClassRegistry;
    using GAS::General::TypeUtil;

    ClassRegistry::Register<AS_GameModeDefaultAttribute, AS_GBuildAttribute, AS_GFightAttribute>();
    ClassRegistry::Register<GAS::Modifiers::GAttributeBasedCalculation, GAS::Modifiers::GShiWuZhiBasedCalculation>();
    ClassRegistry::Register<Instant::Sfx::GCI_CurEquipNormalAttackSound, Instant::Sfx::GCI_PlaySfxSound,
                            Instant::Font::GCI_RestoreHealthJumpText>();
    // Only the cue definitions are listed. Their specs are private to the cue sources and are made
    // by each cue's `CreateSpec`, so they need no entry.
    ClassRegistry::Register<Durational::GCD_PlaySpineAnim, Durational::Role::GCD_FacingTargetDirection,
                            Durational::Role::GCD_PlayerAdvanceMove, Durational::Effect::GCD_AddRoleEffect,
                            Durational::Attack::GCD_AttackPokeAnim>();

    TypeUtil::RegisterByFullName<GAS::TargetCatcher::TC_CTargetCatcher>();
    // The tasks are written without a namespace, so the compiler finds them globally or through
    // the using directive above.
    TypeUtil::RegisterByFullName<IT_NormalDamageSpec, IT_RangeDamageSpec, IT_DealRangeDamage, IT_ClearTarget>();
    TypeUtil::RegisterByFullName<IT_BowsArrowSpec, IT_TouMaoSpec, IT_MoveTargetThenExplosion>();
    TypeUtil::RegisterByFullName<IT_USkill_HuoQiu, IT_USkill_LieJi, IT_USkill_ZhiLiao>();
    TypeUtil::RegisterByFullName<IT_GeBuLingWang_DiuJuShi, IT_KuLouWang_ZhaoHuan>();
    TypeUtil::RegisterByFullName<OA_BeAttackInterruptSkill, OA_ReleaseUnmetBreakerSkill, OAS_GongJiHuiXue,
                                 OAS_QiBing_ChongFeng>();
}
