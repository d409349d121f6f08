/*
 * Keeps a row of wave markers in step with the running game. On a frame with a saved run, OnFrame
 * takes the next wave's index from the save, lets KeepMarkers return the markers outside the shown
 * range to the pool, and has UpdateMarker fetch the missing ones and place them by the seconds
 * left. The shade of the wall's damage is refreshed before that and does not depend on the waves.
 * A press on the bar itself asks about the next wave.
 */
#include "ui/ingame/waves/m_wave_progress.h"

#include "config/battle_records.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/ingame/waves/m_wave_item.h"

namespace UI::Panels::PGameModeDefault {
namespace {

/// A wave pulses when it is fewer weeks away than this, the week that has begun included.
constexpr int PulseWeeks = 3;

const cfg::data::Levels& LevelAt(const DBattleStageProcedure& battle, int position)
{
    // A negative position turns into a huge index here, so at() throws for it as it does for one
    // past the end.
    return *battle.Levels.at(static_cast<std::size_t>(position));
}

} // namespace

void MWaveProgress::OnCreated()
{
    // Read once, so a later change of Root's width does not move the markers.
    MaxWidth = Root->Size().x;
    Node().RequireComponent<Button>().Clicked += {this, &MWaveProgress::OnNextWave};
}

void MWaveProgress::OnFrame()
{
    GameModeDefault* mode = GameModeDefault::Current();
    // Without a mode or its save, the shade and the markers stay as the last frame left them.
    if (!mode || !mode->Save)
        return;
    UpdateShade(*mode);

    auto& battle = mode->GetProcedure<DBattleStageProcedure>();
    const int next = mode->Save->GetLevelIndex();
    // Both ends are included: with next 4 and MaxCount 2, waves 4, 5 and 6 are shown. Without
    // levels the range ends at -1, which releases the markers and skips the loop.
    const int last = battle.Levels.empty() ? -1 : next + MaxCount;
    KeepMarkers(next, last);
    for (int index = next; index <= last; ++index) {
        const int position = battle.GetLevelIndex(index);
        if (position < 0)
            break;
        const cfg::data::Levels& level = LevelAt(battle, position);
        // A wave's arrival is counted from the time of the wave before it, in seconds of play.
        UpdateMarker(index, level, battle.GetLevelTime(index - 1) + level.ShowTime, mode->GetTime());
    }
}

void MWaveProgress::UpdateShade(const GameModeDefault& mode)
{
    const GBuildBlockAchieve* wall = mode.GetChengQiang(true);
    const auto* fighter = wall ? wall->Node().GetComponent<FightChengQiangDefault>() : nullptr;
    if (!fighter || !fighter->Attribute)
        return;
    // The fill is the share that is lost: 750 of 1000 gives 0.25. A maximum of 0 would divide by
    // zero, so the old fill stays.
    if (const float whole = fighter->Attribute->FBloodMax.CurrentValue(); whole > 0)
        HuiImage->FillAmount = 1 - fighter->Attribute->FBlood.CurrentValue() / whole;
}

// The range includes both ends. An empty one, such as the 0 to -1 that OnDestroyed passes, keeps
// no marker.
void MWaveProgress::KeepMarkers(int first, int last)
{
    for (const int index : Waves.Keys()) {
        if (index >= first && index <= last)
            continue;
        Manager::ObjectPoolManager::Instance().ReleaseObject(Waves.At(index).Get());
        Waves.Remove(index);
    }
}

void MWaveProgress::UpdateMarker(int index, const cfg::data::Levels& level, int arrival, float now)
{
    // Taken by reference, so that a freshly fetched object lands in the map and the next frame
    // finds it there.
    LifeHandle<SceneObject>& object = Waves[index];
    if (!object) {
        const std::string address = Engine::Template::AddressOf("Prefabs/Panels/GameModeDefaultPanel/WaveItem");
        object = Manager::ObjectPoolManager::Instance().GetObject(address);
        object->SetParent(&Root->Node(), false);
        object->SetLocalScale(1);
    }

    auto& marker = object->RequireComponent<MWaveItem>();
    const float secondsLeft = static_cast<float>(arrival) - now;
    // With Time 600 and a width of 800, a wave 150 seconds away stands at 200. One further off
    // than Time lies beyond the right end.
    marker.Box().SetAnchoredPosition({secondsLeft / Time * MaxWidth, marker.Box().AnchoredPosition().y});
    // Either call may be repeated each frame, because the marker checks IsPulsing before it acts.
    if (GameTools::TimeToWeekly(secondsLeft) < PulseWeeks)
        marker.StartTipAnimation();
    else
        marker.StopTipAnimation();
    marker.SetLevel(index + 1, level.Key, arrival);
    marker.ImageNode->SetSprite(Sprites::Load("Icon", level.Icon));
}

void MWaveProgress::OnNextWave()
{
    GameModeDefault* mode = GameModeDefault::Current();
    if (!mode)
        return;
    auto& battle = mode->GetProcedure<DBattleStageProcedure>();
    const int next = mode->Save->GetLevelIndex();
    const int count = static_cast<int>(battle.Levels.size());
    const int endless = static_cast<int>(battle.EndlessLevels.size());
    if (next >= count - 1 && endless == 0) {
        Toast("暂无下一波怪物。");
        return;
    }
    const cfg::data::Levels& level = LevelAt(battle, battle.GetCurLevelIndex());
    GameTools::OpenLevelMessageBox(level, next + 1, battle.GetLastLevelTime() + level.ShowTime,
                                   next + endless - count + 1);
}

} // namespace UI::Panels::PGameModeDefault
