/*
 * Holds the tests that decide whether an achievement has been met. OnStart parses the row's
 * arguments and hands a test to Listen, which asks it on each message, or to Watch, which also
 * asks at once; the tutorial detector polls in OnUpdate instead. Success merely sets a flag, which
 * the owner of the detector has to read, and listening goes on until OnEnd.
 */
#include "game/flow/achievement_detectors.h"

#include "config/battle_records.h"
#include "config/keys.h"
#include "engine/core/number_text.h"
#include "engine/core/regex.h"
#include "foundation/events/building_events.h"
#include "foundation/events/fight_events.h"
#include "foundation/events/mode_events.h"
#include "foundation/events/profile_events.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/profile_progress.h"
#include "game/mode/game_mode_default.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"
#include "services/app_save_manager.h"

namespace Game::General::Procedures::Default {
namespace {

using CycleMessage = Event::GameStageProcedureUpdate;

/// The game that the player is playing, or null.
GameModeDefault* PlayedGame()
{
    // Looked up anew for each test instead of being kept, since a detector can outlast a game.
    // Tests treat null as not met.
    GameModeDefault* mode = GameModeDefault::Current();
    return mode && mode->Save && !mode->Info.IsMainUI ? mode : nullptr;
}

bool IsEndless(const GameModeDefault& mode)
{
    return mode.Save->GetLevel() == ProfileProgress::EndlessLevel;
}

bool IsHard(const GameModeDefault& mode)
{
    // Endless counts as hard too, so such achievements can be earned in either.
    return mode.Save->GetLevel() == "D4" || IsEndless(mode);
}

/// While a won fight is ending, its wave is not counted yet, and the one that has been reached is the next.
bool HasReached(const GameModeDefault& mode, int wave)
{
    // For wave 10, a level index of 8 is enough.
    return mode.Save->GetLevelIndex() >= wave - 2;
}

bool IsFightWon(const CycleMessage& message)
{
    return message.NewId == DBattleStageProcedure::Procedure::战斗结束;
}

bool CarriesAll(const GBuildBlockAchieve& building, const std::vector<Engine::Regex>& patterns)
{
    if (!building.ASC)
        return false;
    const auto& effects = building.ASC->GameplayEffectContainer().GameplayEffects();
    // Different effects may satisfy different patterns, and one effect may satisfy several. An
    // empty pattern list is met by any building that has an ability component.
    return std::ranges::all_of(patterns, [&](const Engine::Regex& pattern) {
        return std::ranges::any_of(effects, [&](const GAS::Runtime::EffectSpecRef& effect) {
            return effect && pattern.IsMatch(effect->GameplayEffect->GameplayEffectName);
        });
    });
}

int CountCarrying(const GameModeDefault& mode, const std::vector<Engine::Regex>& patterns)
{
    int count = 0;
    for (const auto& [row, buildings] : mode.TbBuildByGBuildBlockBases) {
        for (const auto& placed : buildings) {
            // Placed blocks of other types give null here and count as 0.
            const auto* building = placed.As<GBuildBlockAchieve>();
            count += building && CarriesAll(*building, patterns) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// A row of "A|B,4" becomes "A|B" and "4"; GetStringArray(0) then gives A and B, and GetInt(1)
// gives 4.
AchievementBase::AchievementBase(std::string_view args) : P1(Engine::Split(args, ",")) {}

int AchievementBase::GetInt(std::size_t index) const
{
    return Engine::ParseInt(GetString(index));
}

std::vector<std::string> AchievementBase::GetStringArray(std::size_t index) const
{
    return Engine::Split(GetString(index), "|");
}

void YiDiZhiYiAchievement::OnStart()
{
    // The arguments are read once, as the lambda is built. A row with too few of them therefore
    // throws from P1.at in OnStart, not later during a message.
    Listen<CycleMessage>([maxStage = GetInt(0), wave = GetInt(1)](const CycleMessage&) {
        const GameModeDefault* mode = PlayedGame();
        return mode && IsHard(*mode) && mode->Save->GetStageIndex() <= maxStage && HasReached(*mode, wave);
    });
}

void TianJiangZhengYiAchievement::OnStart()
{
    Listen<CycleMessage>([maxBarracks = GetInt(0), wave = GetInt(1)](const CycleMessage& message) {
        const GameModeDefault* mode = PlayedGame();
        if (!mode || !IsFightWon(message) || !IsHard(*mode) || !HasReached(*mode, wave))
            return false;
        // The signed size keeps the comparison with the int limit free of mixed signs.
        const auto count = [mode](std::string_view key) { return std::ssize(mode->GetBuildsByInfo(key)); };
        // Both kinds share one limit: with a maximum of 2, one of each passes, and two of one with
        // one of the other does not.
        return count(Manager::BuildKeys::JunYing) + count(Manager::BuildKeys::MenGuBao) <= maxBarracks;
    });
}

void JianZhuBaoHanXiaoGuoShuLiangAchievement::OnStart()
{
    // The patterns are compiled once here, not at every building event.
    std::vector<Engine::Regex> patterns;
    for (const std::string& pattern : GetStringArray(0))
        patterns.emplace_back(pattern);
    Watch<Event::BuildGInitEnter, Event::BuildGRemoveEnter>([patterns, wanted = GetInt(1)] {
        const GameModeDefault* mode = PlayedGame();
        return mode && CountCarrying(*mode, patterns) >= wanted;
    });
}

void WuJinTongGuanAchievement::OnStart()
{
    Listen<CycleMessage>([wave = GetInt(0)](const CycleMessage& message) {
        const GameModeDefault* mode = PlayedGame();
        return mode && IsFightWon(message) && IsEndless(*mode) && HasReached(*mode, wave);
    });
}

void TutorialSuccessAchievement::OnUpdate()
{
    // Polled on each update, so a tutorial finished earlier is noticed on the first one.
    if (AppSaveManager::Instance().GetIsTutorialSuccess())
        Success();
}

void JianCeWeiYiIdAchievement::OnStart()
{
    // Watch asks at once, so an id that the profile already holds succeeds without waiting for an
    // event.
    Watch<Event::AppUniqueIdUpdateEvent>(
        [id = GetString(0)] { return Tools::Has(AppSaveManager::Instance().GetUniqueIds(), id); });
}

void KillEnemyIdAchievement::OnStart()
{
    Listen<Event::KillEnemyIdEvent>([keys = GetStringArray(0)](const Event::KillEnemyIdEvent& message) {
        // A message without enemy data is ignored; otherwise one kill of any listed key is enough.
        return PlayedGame() && message.Info && Tools::Has(keys, message.Info->Key);
    });
}

void YanJiuJinDuDaDaoAchievement::OnStart()
{
    // Progress is measured again after research and after a save data update, as either may change
    // it.
    Watch<Event::TechOutsiderEvent, Event::UpdateSaveDataEvent>(
        [percent = GetInt(0)] { return ProfileProgress::ResearchPercent() >= percent; });
}

} // namespace Game::General::Procedures::Default
