#include "app/classes.h"

#include "foundation/classes.h"

void RegisterGameClasses()
{
    RegisterFoundationClasses();
}
