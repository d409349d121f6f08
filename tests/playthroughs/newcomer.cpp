/*
 * Plays the tutorial as a beginner would: it reads the state of the town directly, but acts on it
 * only through the pointer driver. WorkOnSheet makes one move per call, taking a highlighted
 * control first, then an open allocation panel, then the first unfinished task. Tasks mostly end
 * in Build, which either places a building on the best-scoring tile or clears a tile for a later
 * call. Nothing is remembered between moves, so progress comes from calling again.
 */
#include "playthroughs/newcomer.h"

#include "config/economy_records.h"
#include "config/keys.h"
#include "engine/core/random.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "support/game/player/town.h"
#include "ui/choosers/card_choose_panel.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/build/build_panel_item.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/ingame/spells/skill_slots.h"

namespace {

using namespace UI::Panels;
namespace Town = Player::Town;
using Town::Mode;
using Cycle = DBattleStageProcedure::Procedure;

using namespace Manager::BuildKeys;

constexpr int StatuePrice = 30;

GameModeDefaultPanel& Screen()
{
    return UI::GetUI<GameModeDefaultPanel>();
}

bool IsPeace()
{
    return Town::State() == Cycle::和平;
}

bool CanPress(std::string_view path)
{
    return UiDriver::IsShown(path) && UiDriver::IsReachable(UiDriver::Control(path));
}

BuildPanelItem* CardIn(const SceneObject& list, std::string_view key)
{
    for (BuildPanelItem* card : list.GetComponentsInChildren<BuildPanelItem>()) {
        if (card->Info->Key == key && !card->Node().IsDestroying())
            return card;
    }
    return nullptr;
}

// Counts steps along both axes: from (2,4) to a building at (5,3) it is 3 + 1 = 4. The building
// found is used without a check, so one with this key must be standing.
int StepsTo(std::string_view key, Vec2i tile)
{
    const Vec2i way = glm::abs(Mode().GetNearestBuild(tile, std::string(key))->XY - tile);
    return way.x + way.y;
}

/// The barracks goes beside the carpenter, and whatever may stand anywhere keeps clear of the tiles that count.
int Merit(std::string_view key, Vec2i tile)
{
    if (key == MuJiangPu)
        return static_cast<int>(std::ranges::count_if(Town::Sides(tile), Town::IsFree));
    // Negated because Build takes the highest merit: 1 step scores -1 and beats 4 steps at -4.
    if (key == JunYing && Town::Count(MuJiangPu) > 0)
        return -StepsTo(MuJiangPu, tile);
    // Each row away from row 3 costs 9: 6 steps off on row 3 scores 6, while 10 steps off on row 5
    // scores 10 - 18 = -8.
    return StepsTo(FaMuYingDi, tile) - 9 * std::abs(tile.y - 3);
}

// Judges a tile that is still occupied, as if its building were gone. Four kinds depend on a
// neighbour; the rest may replace anything but MinZhai, provided another building of the replaced
// kind remains.
bool WouldSuit(std::string_view key, Vec2i tile)
{
    const auto touches = [tile](std::string_view neighbour) {
        return std::ranges::any_of(Town::Sides(tile), [&](Vec2i side) { return Town::KeyAt(side) == neighbour; });
    };
    if (key == CaiShiChang)
        return touches(DaShiDui);
    if (key == FaMuYingDi)
        return touches(SenLin1) || touches(YeZhuLin);
    if (key == MuJiangPu)
        return touches(FaMuYingDi);
    if (key == MoFaXiaoWu)
        return touches(ShengXiang);
    return Town::KeyAt(tile) != MinZhai && Town::Count(Town::KeyAt(tile)) > 1;
}

/// Nobody pulls down a camp, or the only builders.
bool IsSpare(std::string_view key)
{
    return key != CaiShiChang && key != FaMuYingDi && key != CaiJiYingDi &&
           (key != JianZhuGongFang || Town::Count(key) > 1);
}

/// A town out of both food and idle hands cannot staff a new field until some workshop lets its people go.
GBuildBlockBuilder* WorkshopToPause()
{
    if (Town::Food() > Mode().RenKo() || Mode().IdleJuMinPopulation() > 0)
        return nullptr;
    // The outer loop runs over the keys, so a staffed MuJiangPu is chosen before any XueZheXiaoWu,
    // whatever the order of the workplaces.
    for (std::string_view key : {MuJiangPu, XueZheXiaoWu}) {
        for (GBuildBlockBuilder* building : Town::Workplaces()) {
            const bool isNeeded = key == XueZheXiaoWu && !Mode().LockTechs.empty();
            // Without the check for workers, a building that has already let its people go would
            // be picked again on the next call.
            if (building->Info->Key == key && building->JuMinWorker() > 0 && !isNeeded)
                return building;
        }
    }
    return nullptr;
}

} // namespace

int Newcomer::Sheet()
{
    return Mode().GetProcedure<DBeginnerTutorialProcedure>().BTutorialIndex;
}

bool Newcomer::AnswerPanel()
{
    for (const char* button : {"VideoPopupPanel/Confirm", "MessageBoxPanel/Line1/Button", "ShiWuZhiInfoPanel/Close"}) {
        if (CanPress(button)) {
            _ui.Tap(button);
            return true;
        }
    }
    for (const char* draw : {"KeJiChoosePanel", "MSkillCardChoosePanel"}) {
        if (!UiDriver::IsShown(draw))
            continue;
        const Handle<Button> take = UiDriver::Control(draw).GetComponentInChildren<CardChooseItem>()->OkButton;
        // A draw whose button is out of reach counts as unanswered, so the result can be false
        // with a panel open, and the loop in Place still ends.
        if (UiDriver::IsReachable(take->Node())) {
            _ui.Tap(*take);
            return true;
        }
    }
    return false;
}

void Newcomer::WorkOnSheet()
{
    if (FollowHighlight())
        return;
    if (CanPress("AllocWeightPanel/Close"))
        return _ui.Tap("AllocWeightPanel/Close");
    // Loops over a copy, so that a change to the procedure's own list during the move cannot upset
    // the iteration.
    for (const auto& task : std::vector(Mode().GetProcedure<DBeginnerTutorialProcedure>().Tutorials)) {
        if (!task->IsSuccess())
            return WorkOn(task->Args);
    }
}

bool Newcomer::FollowHighlight()
{
    for (const auto& [prompt, shown] : UI::GetUI<BTutorialPromptPanel>().ObjectDic) {
        if (shown.EffectObject && shown.EffectObject->IsActiveInScene()) {
            _ui.Tap(std::string(prompt->TargetPath));
            return true;
        }
    }
    return false;
}

// Outside peace only the spell task is acted on, and only during a fight. In peace a building task
// comes first; food, beds and fields then go ahead of the wall and the statue. The kind is in
// task[0], and a building task must carry its key in task[1].
void Newcomer::WorkOn(const std::vector<std::string>& task)
{
    const std::string& kind = task[0];
    if (!IsPeace()) {
        if (kind == "使用魔法" && Town::State() == Cycle::战斗中)
            _ui.Drag(*Screen().UISkills[0], UiDriver::World({12, 3}));
    } else if (kind == "建造") {
        Build(task[1]);
    } else if (GBuildBlockBuilder* workshop = WorkshopToPause()) {
        PressInBoxOf(*workshop, "PopupInfoPanel/LeftButton");
    } else if (Town::Jobs() > Town::Beds() && !Town::IsBuilding()) {
        Build(MinZhai);
    } else if (Town::Food() <= Mode().RenKo() && !Town::IsBuilding() && !Town::AllowedTiles(MaiTian).empty()) {
        // Asking for a free tile first keeps Build from pulling something down to make way for a
        // field.
        Build(MaiTian);
    } else if (kind == "木城墙") {
        if (!Mode().IsChengQiangBuildStage() && GameTools::IsAmpleResource(Town::Row(MuChengQiang)))
            Place(MuChengQiang, {Mode().YesStageXTile[1], 3});
    } else if (kind == "修复圣像" && Town::Stock("Stone") >= StatuePrice) {
        RepairStatue();
    }
}

void Newcomer::Build(const std::string& key)
{
    const std::vector<Vec2i> tiles = Town::AllowedTiles(key);
    // Room is made without looking at the price. With a tile free but too few goods, nothing
    // happens and a later call tries again.
    if (tiles.empty())
        MakeRoomFor(key);
    else if (GameTools::IsAmpleResource(Town::Row(key)))
        Place(key, std::ranges::max(tiles, {}, [&](Vec2i tile) { return Merit(key, tile); }));
}

void Newcomer::BuildOnAWhim()
{
    const auto offered = Mode().GetAvailableBuildings();
    // The kind is drawn before any check, so a call may well build nothing; it does not try a
    // second kind.
    const cfg::data::Build& row = *offered[Engine::Random::Range(0, static_cast<int>(offered.size()))];
    const std::vector<Vec2i> tiles = Town::AllowedTiles(row.Key);
    if (IsPeace() && row.Key != MuChengQiang && !tiles.empty() && GameTools::IsAmpleResource(row))
        Place(row.Key, tiles[Engine::Random::Range(0, static_cast<int>(tiles.size()))]);
}

bool Newcomer::IsInQuickBar(std::string_view key)
{
    BuildPanelItem* card = CardIn(*Screen().BuildRoots, key);
    return card && UiDriver::IsReachable(card->Node());
}

// A card within reach in the quick bar is dragged to the tile; otherwise the building is picked
// from the menu and the tile tapped.
void Newcomer::Place(const std::string& key, Vec2i tile)
{
    if (IsInQuickBar(key)) {
        _ui.LongPress(*CardIn(*Screen().BuildRoots, key));
        _ui.MoveTo(UiDriver::World(tile));
        _ui.Release();
        return;
    }
    _ui.Tap(*Screen().BuildBtn);
    // A draw may have come up over the menu.
    while (AnswerPanel()) {
    }
    // ... or a fight may have taken the button away under the pointer.
    if (!UiDriver::IsShown("BuildPanel"))
        return;
    const BuildPanelItem* card = CardIn(UiDriver::Control("BuildPanel/BuildScrollView"), key);
    if (!card)
        throw std::runtime_error("the build menu has no card for " + key);
    _ui.Tap(*card->BuildButton);
    _ui.Tap(UiDriver::World(tile));
}

/// Pulls down a building that has taken one of the only tiles for this one.
void Newcomer::MakeRoomFor(const std::string& key)
{
    for (GBuildBlockBase* standing : Mode().GetCityBuilds()) {
        const auto* building = dynamic_cast<GBuildBlockBuilder*>(standing);
        if (!building || !IsSpare(building->Info->Key) || !WouldSuit(key, building->XY))
            continue;
        // Stops after one building. The freed tile is used only when Build is called again.
        return PressInBoxOf(*building, "PopupInfoPanel/RightButton");
    }
}

void Newcomer::PressInBoxOf(const GBuildBlockBuilder& building, const char* button)
{
    _ui.Tap(UiDriver::World(building.XY));
    // The tap on the building may not have brought up its box; the move is then dropped without an
    // error.
    if (CanPress(button))
        _ui.Tap(button);
}

void Newcomer::RepairStatue()
{
    GBuildBlockBase* statue = Mode().GetNearestBuild({0, 3}, PoSunShengXiang);
    _ui.Tap(*Screen().UIBuildObjects.At(statue)->Find("Node"));
}
