/*
 * Runs the wait before a wave: each frame it heals the wall, compares the save's clock with the
 * wave's due time, makes at most one of two shortage checks, and succeeds once the fight is near.
 * A shortage opens a dialog through `OfferSupply`, whose fill action runs on the player's click
 * or, without an answer, after a delay in real time. A shared flag tells the delayed task that the
 * player has answered. The waves already checked are noted in lists taken from the save.
 */
#include "game/flow/peace_stage.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/triggers/parameter_grid.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/framework/ui_manager.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;
using UI::Panels::MessageBoxPanel;

// Seconds of game time before a wave is due.
constexpr float EquipmentWarningLead = 3 * GameTools::WeeklyTime;
// The dialog texts spell these leads out as two and three weeks, so numbers and texts must change
// together.
constexpr float PeopleWarningLead = 2 * GameTools::WeeklyTime;

constexpr float AutoSupplyRealSeconds = 2;
constexpr int WallHealSeconds = 300;

// Each grid row is one resource, with its key in column 0 and its amount in column 1: "a:5;b:3"
// gives a with 5 and b with 3.
GameTools::Resources ParseRecEquip(std::string_view text)
{
    GameTools::Resources amounts;
    const Grid2D grid(text);
    for (int row = 0; row < grid.Rows(); ++row)
        amounts.emplace_back(grid.At(row, 0), Engine::ParseInt(grid.At(row, 1)));
    return amounts;
}

/// True the first time for each wave.
bool NotePrompt(std::vector<int>& prompted, int wave)
{
    if (Tools::Has(prompted, wave))
        return false;
    prompted.push_back(wave);
    return true;
}

/// The residents who would ride out for the Khanate.
int CountHanGuoRiders()
{
    // Idle residents plus the workers of the buildings that pause for the fight. Buildings of
    // another class than `GBuildBlockBuilder` add nobody.
    int riders = Mode().IdleJuMinPopulation();
    for (GBuildBlockBase* building :
         Mode().GetTbBuildByGBuildBlockByClassifiedsId({Manager::BuildType::HanGuoAttack})) {
        if (const auto* builder = dynamic_cast<const GBuildBlockBuilder*>(building))
            riders += builder->JuMinWorker();
    }
    return riders;
}

// `AttackPct` is a copy of the attribute, so it is taken afresh after a supply has changed the
// population.
void RefreshAttackBonus()
{
    RunTools::Troops().AttackPct = Mode().Attribute().GFightAttackPct.CurrentValue();
}

Task<> AutoTriggerSupply(Handle<MessageBoxPanel> msgBox, Engine::Action supply, std::string tipsMessage,
                         std::shared_ptr<const bool> isAnswered)
{
    // Noted before the wait, to tell afterwards whether the dialog still shows this message.
    const int warning = msgBox->RefreshCount;
    co_await DelayReal(AutoSupplyRealSeconds);
    // Either button sets the flag. Silence for the whole delay counts as acceptance.
    if (*isAnswered)
        co_return;
    supply();
    // The one dialog serves every message, and may be showing another by now.
    if (msgBox && msgBox->RefreshCount == warning)
        msgBox->Hide();
    UI::Toast(tipsMessage);
}

void OfferSupply(std::string_view title, const std::string& text, std::function<void()> fill, std::string tipsMessage)
{
    const Lifetime run = Mode().CurrentLife();
    const Engine::Action supply(run, std::move(fill));
    // Shared by both buttons and the delayed task, all of which can run after this function has
    // returned.
    const auto isAnswered = std::make_shared<bool>(false);
    // Setting the flag keeps the delayed task from supplying a second time.
    const auto accept = [supply, isAnswered] {
        *isAnswered = true;
        supply();
    };
    const auto decline = [isAnswered] { *isAnswered = true; };

    auto& dialog = UI::GetUI<MessageBoxPanel>();
    dialog.Refresh(title, text, "补给", UI::Panels::ThenClose(accept), "我知道了", UI::Panels::ThenClose(decline))
        .Show();
    // This must follow `Refresh`, because the task notes the dialog's `RefreshCount` as the mark
    // of this message.
    Spawn(run, AutoTriggerSupply(dialog, supply, std::move(tipsMessage), isAnswered));
}

void OfferResidents(int curJuMin, int recPeople)
{
    const std::string text =
        fmt::format("下一波怪物还有2周到来。当前士兵人数{0}，小于推荐人数{1}。"
                    "可以调整人口分配，加快居民补充速度。并且提升食物数，建设住宅，提供更多居民上限。"
                    "点击援军可以快速补充当前居民人数至推荐值，前提是住宅和食物提供的居民上限充足。",
                    curJuMin, recPeople);
    // The shortfall is fixed now but added to the population at the time of the supply: 12 riders
    // against a recommended 20 add 8 to whatever `RenKo()` then gives.
    const auto fill = [lacking = recPeople - curJuMin] {
        Mode().SetJuMinCount(Mode().RenKo() + lacking);
        RefreshAttackBonus();
    };
    OfferSupply("居民不足", text, fill, "已自动补充居民");
}

void OfferSoldiers(float soldiers, int recPeople)
{
    const std::string text =
        fmt::format("下一波怪物还有2周到来。当前士兵人数{0}，小于推荐人数{1}。"
                    "可以调整人口分配至军营优先，加快士兵补充速度。并且提升食物数，建设军营，提供更多士兵上限。"
                    "点击援军可以快速补充当前士兵人口数至推荐值，前提是军营和食物提供的人口上限充足。",
                    Engine::FloatText(soldiers), recPeople);
    const auto fill = [recPeople] {
        Mode().SetShiBingCount(recPeople);
        RefreshAttackBonus();
    };
    OfferSupply("士兵不足", text, fill, "已自动补兵");
}

} // namespace

void PeaceStage::Start()
{
    Manager::AudioManager::Instance().PlayMusic("richang.mp3");
    ChengQiangRestoreTime = 0;
}

int PeaceStage::Execute()
{
    HealWall();
    const int row = Root.GetCurLevelIndex();
    // Without a row there is no wave to warn of or wait for, though the wall has still healed.
    if (row < 0)
        return GmProcedureState::Loop;

    GameModeDefaultSave& save = *Mode().Save;
    const cfg::data::Levels& level = *Root.Levels[row];
    // `ShowTime` counts from the last wave's time: 100 and a `ShowTime` of 60 make the wave due at
    // 160.
    const auto due = static_cast<float>(Root.GetLastLevelTime() + level.ShowTime);
    const float now = save.GetTime();

    // `NotePrompt` marks the wave before the stock is looked at, so each check is made once, and a
    // shortage that arises later opens no dialog. If the stage begins with under two weeks left,
    // the first frame checks people and the next one equipment.
    if (due - now < PeopleWarningLead && NotePrompt(save.GetRecPeoplePrompts(), save.GetLevelIndex()))
        WarnOfPeople(level);
    else if (due - now < EquipmentWarningLead && NotePrompt(save.GetRecEquipPrompts(), save.GetLevelIndex()))
        WarnOfEquipment(level);
    // For a wave due at 160, a clock of exactly 145 still loops, and the first frame past it ends
    // the stage.
    return due < now + FightLead ? GmProcedureState::EndTrue : GmProcedureState::Loop;
}

bool PeaceStage::IsSatisfyRecEquip(std::string_view value)
{
    const float share = Manager::ConfigManager::Instance().Global().TuiJianRecEquipPercent;
    // With a share of 0.5 and 50 recommended, a stock of 25 is enough and 24 is not. An empty list
    // is satisfied.
    return std::ranges::none_of(ParseRecEquip(value), [share](const cfg::Common::KeyValueInt& amount) {
        return share * static_cast<float>(amount.Value) > static_cast<float>(Mode().Save->GetResource(amount.Key));
    });
}

void PeaceStage::HealWall()
{
    ChengQiangRestoreTime += Engine::Time::Delta();
    if (ChengQiangRestoreTime <= 1)
        return;
    // Subtracting keeps the remainder: 1.02 leaves 0.02 for the next pulse. A wall with a blood
    // value of 600 regains 2 per pulse.
    ChengQiangRestoreTime -= 1;
    if (FightChengQiangDefault* wall = RunTools::WallFighter())
        wall->AddHealth(wall->GetBloodValue() / WallHealSeconds);
}

void PeaceStage::WarnOfPeople(const cfg::data::Levels& level)
{
    const float soldiers = Mode().Attribute().GShiBing.CurrentValue();
    const float share = Manager::ConfigManager::Instance().Global().TuiJianRecPeoplePercent;
    if (RunTools::IsBackdrop() || level.RecPeople < 1 || soldiers >= share * static_cast<float>(level.RecPeople))
        return;

    // The Khanate's riders are measured against the full recommendation, without the share: with
    // 20 recommended and a share of 0.5, 8 soldiers get past the check above, and 15 riders then
    // bring the offer.
    if (!RunTools::IsHanGuo())
        OfferSoldiers(soldiers, level.RecPeople);
    else if (const int curJuMin = CountHanGuoRiders(); curJuMin < level.RecPeople)
        OfferResidents(curJuMin, level.RecPeople);
}

void PeaceStage::WarnOfEquipment(const cfg::data::Levels& level)
{
    if (RunTools::IsBackdrop() || level.RecEquip.empty() || IsSatisfyRecEquip(level.RecEquip))
        return;

    const std::string text = "下一波怪物还有3周到来。推荐制造" + level.RecEquipDes +
                             "来应对。当前装备不足。可以建设更多武器、护甲、马匹的生产建筑，生产更多装备。"
                             "点击补给可以快速补满需要的装备，来应对下一波敌人。";
    // The amounts are captured by value, because the supply may run after this call has returned.
    const auto fill = [amounts = ParseRecEquip(level.RecEquip)] {
        GameModeDefaultSave& save = *Mode().Save;
        // This fills up to the full recommendation, beyond the share that avoids a warning: 30 of
        // 50 gains 20, and 60 stays as it is.
        for (const auto& amount : amounts) {
            if (const int lacking = amount.Value - save.GetResource(amount.Key); lacking > 0)
                save.AddResource(amount.Key, lacking);
        }
    };
    OfferSupply("装备不足", text, fill, "已自动补充装备");
}

} // namespace Game::General::Procedures::Default
