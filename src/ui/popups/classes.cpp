/*
 * Registers the component classes of the popups with the engine's class registry.
 */
#include "ui/popups/classes.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/framework/scale_button.h"
#include "ui/popups/g_text_link.h"
#include "ui/popups/p_build_info_ui.h"
#include "ui/popups/popup_info_panel.h"
#include "ui/popups/row_boxes.h"
#include "ui/popups/shi_wu_zhi_info_panel.h"
#include "ui/popups/yan_jiu_shuo_ming_panel.h"

void RegisterPopupsClasses()
{
    using namespace UI::Panels;
    Engine::ClassRegistry::Register<PopupInfoPanel, PBuildInfoUI, PBuildDesUI, PKeJiDesUI, PShiWuDesUI>();
    Engine::ClassRegistry::Register<ShiWuZhiInfoPanel, YanJiuShuoMingPanel, YanJiuShuoMingTitle, YanJiuShuoMingItem>();
    // This class lives in Tools, outside the namespace opened above, so it is qualified. Register
    // takes types as template arguments, so a new class also needs its header included here.
    Engine::ClassRegistry::Register<Tools::GTextLink>();
}
