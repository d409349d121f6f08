/*
 * Enters the building, prompt and countdown classes in the engine's class registry. The two calls
 * only group the types; a class that is in neither list is not registered here.
 */
#include "game/buildings/classes.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/class_registry.h"
#include "engine/text/world_text.h"
#include "game/buildings/place_countdown_effect.h"
#include "game/buildings/tou_shi_ji_build.h"
#include "game/buildings/tu_di_build.h"
#include "game/buildings/wall_builds.h"

void RegisterBuildingClasses()
{
    Engine::ClassRegistry::Register<GBuildBlockInfo, ChengQiangBuild, PoSunChengQiangBuild, TouShiJiBuild, TuDiBuild>();
    Engine::ClassRegistry::Register<TipIcon, NoResourcePrompt, TipsBuildBlockResource,
                                    UI::Effect::PlaceCountdownEffect>();
}
