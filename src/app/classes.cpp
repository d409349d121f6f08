#include "app/classes.h"

#include "foundation/classes.h"
#include "game/mode/classes.h"
#include "gas/game/classes.h"
#include "gas/runtime/classes.h"
#include "ui/dialogs/classes.h"
#include "ui/framework/classes.h"
#include "ui/ingame/classes.h"
#include "game/units/classes.h"

void RegisterGameClasses()
{
    RegisterFoundationClasses();
    GAS::Runtime::RegisterGasRuntimeClasses();
    RegisterUIFrameworkClasses();
    RegisterDialogsClasses();
    RegisterInGameClasses();
    RegisterGasGameClasses();
    RegisterModeClasses();
    RegisterUnitsClasses();
}
