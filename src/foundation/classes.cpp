/*
 * Registers the foundation's components with the engine's class registry in a single call; a new
 * component needs its include here and its type in the list.
 */
#include "foundation/classes.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/pools/anim_effect_end_destroy.h"
#include "foundation/view/fixed_aspect_camera.h"
#include "foundation/view/set_index_update.h"
#include "foundation/view/tile_infinite_gen.h"

void RegisterFoundationClasses()
{
    Engine::ClassRegistry::Register<AnimEffectEndDestroy, Tools::AudioController, Velmor::Gen::TileInfiniteGen,
                                    Velmor::Tools::FixedAspectCamera, Velmor::Tools::SetIndexUpdate>();
}
