// Each seed is one sitting of a player who presses anything. For a long hunt, name a range of seeds:
//   TARNHOLM_SEEDS=100-500 build/sanitize/test_playthrough --gtest_filter='*RandomInput*'

#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/profile_progress.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_manager.h"
#include "game/save/sample_runs.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"
#include "support/game/player/town.h"
#include "support/game/random_player.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/menu_tools.h"

#include <set>

namespace {

using Manager::GameTables;

constexpr int EventsPerSitting = 2500;
constexpr float LongestLockOutSeconds = 30;

enum class Opening { FirstLaunch, Menu, NewRun, GrownTown, GrownTownAgain, Count };

class RandomInput : public MenuFixture, public testing::WithParamInterface<int> {
protected:
    RandomPlayer Hand{*this, static_cast<std::uint64_t>(GetParam())};
    std::set<std::string> Seen;

    void Open(Opening opening)
    {
        if (opening != Opening::FirstLaunch)
            WriteVeteran(opening == Opening::Menu && Hand.OneIn(2));
        Launch();
        if (opening == Opening::FirstLaunch)
            return;

        EnrichProfile(opening != Opening::Menu);
        SaveManager::Instance().SaveDataFile(0, GrownTown(), "town");
        if (opening == Opening::NewRun)
            UI::Menus::StartRun({.Level = AnyLevel(), .Country = AnyCountry()});
        else if (opening != Opening::Menu)
            UI::Menus::StartRun({.Save = GrownTown()});
    }

    /// Brings near what a player would wait minutes for: goods, draws, casts and the next wave.
    void Hurry()
    {
        GameModeDefault* mode = GameModeDefault::Current();
        if (!mode || !mode->IsStartGame || mode->Info.IsMainUI ||
            Player::Town::State() != DBattleStageProcedure::Procedure::和平)
            return;
        for (const auto& resource : GameTables().TBResource.DataList)
            mode->Save->AddResource(resource.Key, Hand.Below(60));
        for (const auto& ability : GameTables().TBAbilityInfo.DataList)
            mode->Save->AddAbilityPoint(ability.Key, 1);
        if (Hand.OneIn(2))
            mode->Save->AddTime(std::max(Player::Town::SecondsToNextWave() - 3, 0.0f));
    }

    void NoteWhatIsShown()
    {
        UI::UIManager::Instance().ForEach([&](SceneObject& panel) {
            if (panel.IsActive())
                Seen.insert(Engine::Split(panel.Name, "(").front());
        });
        if (const GameModeDefault* mode = GameModeDefault::Current(); mode && mode->IsStartGame)
            Seen.insert(fmt::format("state{}", Player::Town::State()));
    }

    void ExpectEverySaveToLoad()
    {
        RestartEngine();
        GameFixture::BootServices();
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            if (!SaveManager::Instance().Saves[slot])
                continue;
            const GameModeDefaultInfo info{.IsShowUI = false, .Save = SaveManager::Instance().ReadDataFile(slot)};
            auto start =
                Manager::GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, info);
            while (!start.IsDone())
                StepFrame(0.1f);
            EXPECT_NO_THROW(start.Result()) << "slot " << slot;
        }
    }

private:
    std::string AnyLevel() { return fmt::format("D{}", 1 + Hand.Below(5)); }
    std::string AnyCountry()
    {
        return std::string(CountryHelper::AllCountries[Hand.Below(CountryHelper::AllCountries.size())]);
    }

    void EnrichProfile(bool isResearched)
    {
        Profile().AddResource("GongXun", Hand.Below(2000));
        Profile().AddResource("RongYu", Hand.Below(2000));
        Profile().AddUniqueId(ProfileProgress::LevelSuccessId(AnyLevel()));
        for (const auto& research : GameTables().TBTechsOutsider.DataList) {
            if (isResearched && !Hand.OneIn(4))
                Profile().AddTechOutsider(research.Key);
        }
    }

    std::string GrownTown()
    {
        GameModeDefaultSave run;
        run.ReadJson(Game::Save::SampleRuns::Backdrop());
        run.SetLevel(AnyLevel());
        run.SetCountry(AnyCountry());
        run.SetLevelIndex(Hand.Below(8));
        run.GetTechsOutsiders() = Profile().GetTechOutsiders();
        return run.ToJson();
    }
};

TEST_P(RandomInput, BreaksNothing)
{
    Seed = GetParam();
    Open(static_cast<Opening>(GetParam() % static_cast<int>(Opening::Count)));

    while (Hand.EventCount() < EventsPerSitting && !HasFailure()) {
        Hand.MakeGesture();
        NoteWhatIsShown();
        if (Hand.OneIn(70))
            Hurry();
        ASSERT_LT(Hand.SecondsWithoutControls(), LongestLockOutSeconds) << "locked out of:\n" << UiDriver::AllText();
    }
    fmt::print("{} events; seen: {}\n", Hand.EventCount(), fmt::join(Seen, " "));
    ExpectEverySaveToLoad();
}

auto Seeds()
{
    const char* wanted = std::getenv("TARNHOLM_SEEDS");
    const std::vector<std::string> ends = Engine::Split(wanted ? wanted : "0-4", "-");
    return testing::Range(Engine::ParseInt(ends.front()), Engine::ParseInt(ends.back()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, Seeds(), testing::PrintToStringParamName());

} // namespace
