/*
 * Enters the widget classes in the class registry in one call. RectTransform is passed with the
 * explicit name "Rect", while the others go in by their types alone, first the containers and
 * graphics, then the widgets that the player operates.
 */
#include "engine/widgets/classes.h"

#include "engine/render/camera.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"

namespace Engine {

void RegisterWidgetsClasses()
{
    ClassRegistry::Register<RectTransform>("Rect");
    ClassRegistry::Register<Canvas, CanvasGroup, Row, Column, Grid, Image, Label>();
    ClassRegistry::Register<Button, Toggle, Slider, Dropdown, TextField, ScrollView, PageView>();
}

} // namespace Engine
