/*
 * Gathers the class registrations of the modules into one call, which `LaunchGame` makes before it
 * instantiates the first scene template.
 */
#include "app/classes.h"

#include "app/entry.h"
#include "engine/render/camera.h"
#include "engine/scene/class_registry.h"
#include "engine/widgets/canvas.h"
#include "foundation/classes.h"
#include "game/buildings/classes.h"
#include "game/mode/classes.h"
#include "game/units/classes.h"
#include "gas/game/classes.h"
#include "gas/runtime/classes.h"
#include "ui/choosers/classes.h"
#include "ui/dialogs/classes.h"
#include "ui/framework/classes.h"
#include "ui/ingame/classes.h"
#include "ui/menus/classes.h"
#include "ui/popups/classes.h"

void RegisterGameClasses()
{
    RegisterFoundationClasses();
    GAS::Runtime::RegisterGasRuntimeClasses();
    RegisterUIFrameworkClasses();
    RegisterDialogsClasses();
    RegisterInGameClasses();
    RegisterPopupsClasses();
    RegisterChoosersClasses();
    RegisterGasGameClasses();
    RegisterModeClasses();
    RegisterUnitsClasses();
    RegisterBuildingClasses();
    RegisterMenusClasses();
    // The entry component is declared in this folder, so it is registered here directly and not
    // through a module's function.
    Engine::ClassRegistry::Register<Main>();
}
