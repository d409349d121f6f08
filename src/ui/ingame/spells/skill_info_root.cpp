/*
 * Shows and handles the hiring of a mercenary during a fight. The level read from the run's tags
 * decides both icon and price, so the display and the click handler share one helper.
 */
#include "ui/ingame/spells/skill_info_root.h"

#include "config/keys.h"
#include "engine/widgets/image.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/mercenary_update_action.h"
#include "game/mode/game_mode_default.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"

namespace UI::Panels::PGameModeDefault {
namespace {

/// From 1 to 3; also his price in gold.
int MercenaryLevel(const GameModeDefault& mode)
{
    // Falls back to 1 even when no mercenary tag is held, so callers must test Lv1 themselves to
    // learn whether hiring is possible.
    if (mode.HasGTig(GTigsEnum::雇佣兵Lv3))
        return 3;
    return mode.HasGTig(GTigsEnum::雇佣兵Lv2) ? 2 : 1;
}

} // namespace

void SkillInfoRoot::UpdateNode()
{
    const GameModeDefault& mode = GameModeDefault::Running();
    const int level = MercenaryLevel(mode);
    SceneObject& button = MercenaryButton->Node();
    // A higher level shows the button even without the Lv1 tag.
    button.SetActive(level > 1 || mode.HasGTig(GTigsEnum::雇佣兵Lv1));
    button.Find("Icon")->RequireComponent<Image>().SetSprite(Sprites::Load("KeJi", "雇佣兵" + std::to_string(level)));
}

void MercenarySkill::OnCreated()
{
    Node().RequireComponent<Button>().Clicked += {this, &MercenarySkill::OnMercenaryClick};
}

void MercenarySkill::OnMercenaryClick()
{
    GameModeDefault& mode = GameModeDefault::Running();
    const int price = MercenaryLevel(mode);
    // The level is read again at each click. At level 2 the price is 2, so with 1 gold nothing is
    // taken or counted.
    if (mode.Save->GetResource(Manager::ResourceKeys::HuangJin) < price) {
        Toast("黄金不足。");
        return;
    }
    mode.Save->AddResource(Manager::ResourceKeys::HuangJin, -price);
    ++mode.GetProcedure<DBattleStageProcedure>().MUpdateAction->Count;
}

} // namespace UI::Panels::PGameModeDefault
