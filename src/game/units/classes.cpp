/*
 * Makes the fighters' characters, components, looks and behaviour tree leaves known to the
 * engine's class registry, after defining their layers.
 */
#include "game/units/classes.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/class_registry.h"
#include "engine/text/world_text.h"
#include "game/units/ai/fighter_task.h"
#include "game/units/ai_component.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "game/units/hit_range_component.h"
#include "game/units/look/anim_component.h"
#include "game/units/look/blood_component.h"
#include "game/units/look/effect_component.h"
#include "game/units/look/jump_text.h"
#include "game/units/look/rank_stagger.h"
#include "game/units/look/spine_component.h"

void RegisterUnitsClasses()
{
    using Engine::ClassRegistry;
    // Fighters take their layer, and tasks their foe masks, from FightLayers, so this has to run
    // before any of them starts.
    FightLayers::Define();

    ClassRegistry::Register<PingMinCharacter, FightCharacterDefault, FightChengQiangDefault>();
    ClassRegistry::Register<CMoveComponent, CTargetComponent, CHitRangeComponent, CHitColliderComponent, CAiComponent,
                            CWeaponComponent, CAbilityReleaseComponent, CFormationComponent>();
    ClassRegistry::Register<CSpineComponent, CAnimComponent, CEffectComponent, MBloodComponent, WallBloodBar, JumpText,
                            RankStagger>();

    using namespace Game::Character::AI;
    // A new leaf goes into the list inside one of these functions, as DAIFollowFormation does in
    // RegisterFormationTasks; only a new group needs another call here.
    RegisterCommonTasks();
    RegisterFightTasks();
    RegisterFormationTasks();
    RegisterLockTasks();
    RegisterMoveTasks();
    RegisterWeaponTasks();
}
