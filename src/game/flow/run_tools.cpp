/*
 * Gives the flow code short ways to reach the running game, its buildings and its pooled
 * characters. Nearly everything goes through Mode, so these calls need a running game. Characters
 * come from the object pool by address and are handed to the mode before a caller sees them.
 */
#include "game/flow/run_tools.h"

#include "engine/core/random.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/mode/character_tools.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/template_paths.h"
#include "game/units/fight_character_default.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/framework/ui_manager.h"

namespace RunTools {
namespace {

template <class Character>
Character& TakeCharacter(const std::string& address)
{
    // A missing prefab ends in an error that names the address, so callers get a reference and
    // need no null test.
    SceneObject* object = Manager::ObjectPoolManager::Instance().GetObject(address);
    if (!object)
        throw Engine::DataError("there is no character " + address);
    return Mode().AddCharacter(object->RequireComponent<Character>());
}

} // namespace

GameModeDefault& Mode()
{
    return GameModeDefault::Running();
}

PlayerTroopsData& Troops()
{
    return Mode().GetProcessor<PlayerTroopsData>("single");
}

bool IsCycleIn(int state)
{
    return Mode().GetProcedure<DBattleStageProcedure>().CurrentState() == state;
}

bool IsBackdrop()
{
    return Mode().Info.IsMainUI;
}

bool IsHanGuo()
{
    return CountryHelper::IsHanGuo(Mode().Save->GetCountry());
}

FightChengQiangDefault* WallFighter()
{
    const GBuildBlockAchieve* wall = Mode().GetChengQiang(true);
    // Null both when there is no such wall and when its node carries no fighter.
    return wall ? wall->Node().GetComponent<FightChengQiangDefault>() : nullptr;
}

Vec3 TilePosition(Vec2i tile)
{
    const GBlockGeneral& board = *Mode().Block;
    // GetXY answers in the board's own space; the transform turns that into world space, so the
    // result follows the board if it is moved or scaled.
    return {board.Node().WorldTransform().Point(board.GetXY(tile)), 0};
}

std::vector<GBuildBlockAchieve*> BuildingsOf(std::string_view key)
{
    std::vector<GBuildBlockAchieve*> buildings;
    for (GBuildBlockBase* placed : Mode().GetBuildsByInfo(key)) {
        // Placed blocks of another class are skipped, so the result can be shorter than the mode's
        // list.
        if (auto* building = dynamic_cast<GBuildBlockAchieve*>(placed))
            buildings.push_back(building);
    }
    return buildings;
}

FightCharacterDefault& TakeFighter()
{
    return TakeCharacter<FightCharacterDefault>(TemplatePaths::Character("FightDefault"));
}

void SendCivilian(Vec3 from, bool isToHouse)
{
    GameModeDefault& mode = Mode();
    const auto homes = mode.GetBuildsByInfo(isToHouse ? mode.GetMinZhai() : mode.GetJunYing());
    // Must come before the draw below, which would index an empty list.
    if (homes.empty())
        return;
    const GBuildBlockBase& home = *homes[Engine::Random::Range(0, static_cast<int>(homes.size()))];

    // Taken from the pool once a home is known, so that no civilian is left standing without a
    // goal.
    auto& civilian =
        TakeCharacter<PingMinCharacter>(CountryHelper::GetCharacterPrefabPath(mode.Save->GetCountry(), "PingMin"));
    civilian.SetPosition(from);
    Tools::CharacterTools::PingMinMoveBuildEffect(civilian, home, nullptr);
}

Task<> EndGame()
{
    co_await Manager::GameModeManager::Instance().ModeEnd();
    // Runs after the mode has fully ended, so panels stay up while it is still closing.
    UI::UIManager::Instance().HideAllUI({typeid(UI::Panels::GameLoadingPanel)});
}

} // namespace RunTools
