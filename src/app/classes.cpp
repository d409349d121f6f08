#include "app/classes.h"

#include "foundation/classes.h"
#include "gas/game/classes.h"
#include "gas/runtime/classes.h"

void RegisterGameClasses()
{
    RegisterFoundationClasses();
    GAS::Runtime::RegisterGasRuntimeClasses();
    RegisterGasGameClasses();
}
