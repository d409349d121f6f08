/*
 * Registers the panels of the menus, their list items and their smaller views with the engine's
 * ClassRegistry, all in one function. The types are passed as template arguments, so the headers
 * included above have to declare each of them.
 */
#include "ui/menus/classes.h"

#include "engine/scene/class_registry.h"
#include "ui/menus/daily_gift_view.h"
#include "ui/menus/main_panel.h"
#include "ui/menus/new_game_box_panel.h"
#include "ui/menus/progress/achievement_panel.h"
#include "ui/menus/progress/strengthen_skin_panel.h"
#include "ui/menus/progress/techs_outsider_panel.h"
#include "ui/menus/ranking_panel.h"
#include "ui/menus/set_nick_name_panel.h"
#include "ui/menus/settings/save_panels.h"
#include "ui/menus/settings/setting_outsider_panel.h"
#include "ui/menus/settings/setting_panel.h"

// A new menu component is registered here only once it is named in one of these lists. The split
// into several calls groups related classes and carries no other meaning.
void RegisterMenusClasses()
{
    using Engine::ClassRegistry;
    using namespace UI::Panels;
    ClassRegistry::Register<MainPanel, DailyGiftView, NewGameBoxPanel, NewGameBoxSelectGroup, NewGameBoxSelectItem>();
    ClassRegistry::Register<RankingPanel, RankingItem, SetNickNamePanel>();
    ClassRegistry::Register<OutCostValue, OutCostValues, OutResValue>();
    ClassRegistry::Register<AchievementPanel, Achievement::AchievementItem, StrengthenSkinPanel, StrengthenSkinItem>();
    ClassRegistry::Register<TechsOutsiderPanel, TechsOutsider::TechOutsiderItem, TechsOutsider::TechLine>();
    ClassRegistry::Register<SettingPanel, SettingOutsiderPanel, SaveReadPanel, SaveSetPanel, SaveItem>();
}
