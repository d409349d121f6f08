/*
 * Registers the choosers' concrete panels and items with the engine's class registry. The bases
 * CardChoosePanel and CardChooseItem are not listed: they have pure virtual methods, so no object
 * of them can be made.
 */
#include "ui/choosers/classes.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/choosers/alloc_weight_panel.h"
#include "ui/choosers/ke_ji_choose_panel.h"
#include "ui/choosers/m_skill_card_choose_panel.h"
#include "ui/choosers/post_station_panel.h"

void RegisterChoosersClasses()
{
    using namespace UI::Panels;
    Engine::ClassRegistry::Register<KeJiChoosePanel, KeJiChooseItem, MSkillCardChoosePanel, MSkillCardChooseItem>();
    Engine::ClassRegistry::Register<AllocWeightPanel, AllocWeight::AllocBuildItem>();
    Engine::ClassRegistry::Register<PostStationPanel, PostStation::PostStationList, PostStation::PostStationItem>();
}
