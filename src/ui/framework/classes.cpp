/*
 * Hands the scale button, toggle switcher, select button and pulse components to the engine's
 * class registry in a single call.
 */
#include "ui/framework/classes.h"

#include "engine/scene/class_registry.h"
#include "ui/framework/pulse.h"
#include "ui/framework/scale_button.h"
#include "ui/framework/select_button.h"
#include "ui/framework/toggle_is_on.h"

void RegisterUIFrameworkClasses()
{
    Engine::ClassRegistry::Register<Tools::ScaleButton, Tools::ToggleIsOn, UI::Panels::General::SelectButton,
                                    UI::Pulse>();
}
