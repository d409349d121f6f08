#include "gas/game/classes.h"

#include "gas/game/attribute_sets.h"
#include "gas/game/magnitude_calculations.h"
#include "gas/general/type_util.h"

void RegisterGasGameClasses()
{
    using namespace GAS::Runtime;
    using Engine::ClassRegistry;

    ClassRegistry::Register<AS_GameModeDefaultAttribute, AS_GBuildAttribute, AS_GFightAttribute>();
    ClassRegistry::Register<GAS::Modifiers::GAttributeBasedCalculation, GAS::Modifiers::GShiWuZhiBasedCalculation>();
}
