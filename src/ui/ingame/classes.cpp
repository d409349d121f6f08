/*
 * Registers the component classes of the in-game screen with the engine's class registry, one call
 * for each group of related widgets. The classes are passed as template arguments, which is why
 * their headers are included above.
 */
#include "ui/ingame/classes.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "ui/ingame/board/board_buttons.h"
#include "ui/ingame/build/build_panel.h"
#include "ui/ingame/build/build_panel_item.h"
#include "ui/ingame/build/g_build_preview_res_item.h"
#include "ui/ingame/build/tui_jian_bu_ju_panel.h"
#include "ui/ingame/build/ui_place_block.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/ingame/spells/skill_info_root.h"
#include "ui/ingame/spells/skill_markers.h"
#include "ui/ingame/spells/skill_slots.h"
#include "ui/ingame/ui_camera_move_general.h"
#include "ui/ingame/ui_info_show.h"
#include "ui/ingame/waves/m_wave_item.h"
#include "ui/ingame/waves/m_wave_progress.h"

// The two using-directives let General::, BuildUI:: and the skill slot names resolve from the
// global namespace. The UI::Skill classes lie outside both and are written with their full path.
void RegisterInGameClasses()
{
    using namespace UI::Panels;
    using namespace UI::Panels::PGameModeDefault;
    using Engine::ClassRegistry;

    ClassRegistry::Register<GameModeDefaultPanel, General::UICameraMoveGeneral, General::UIInfoShow>();
    ClassRegistry::Register<BuildPanel, BuildPanelItem, GBuildPreviewResItem, UIPlaceBlock, TuiJianBuJuPanel>();
    ClassRegistry::Register<BuildUI::ChaiChuBuildUI, BuildUI::XiuFuBuild, BuildUI::XiuLuBuildUI>();
    ClassRegistry::Register<MWaveProgress, MWaveItem>();
    ClassRegistry::Register<UIFightSkillItem, UIFightSkillViewItem, SkillInfoRoot, MercenarySkill>();
    ClassRegistry::Register<UI::Skill::HuoQiuSkill, UI::Skill::LeiJiSkill, UI::Skill::ZhiLiaoSkill>();
}
