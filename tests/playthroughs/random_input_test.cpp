// Each seed is one sitting of a player who presses anything. For a long hunt, name a range of seeds:
//   TARNHOLM_SEEDS=100-500 build/sanitize/test_playthrough --gtest_filter='*RandomInput*'

#include "config/config_manager.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/ui_events.h"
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
using Cycle = DBattleStageProcedure::Procedure;

constexpr int EventsPerSitting = 2500;
// Inspect asks for less than this, so exactly 30 seconds without a control already fails.
constexpr float LongestLockOutSeconds = 30;
/// Between two screens the game may look wrong for a moment.
constexpr int LongestOddGestures = 12;

// The seed modulo Count picks the opening, so Count must stay last. Seeds 0 to 5 play each opening
// once, and seed 6 starts over with FirstLaunch.
enum class Opening { FirstLaunch, Menu, NewRun, Tutorial, GrownTown, DoomedTown, Count };

/// The play time at which the waves of a group before `index` have all come, as they do in a run that fought them.
float ArrivalBefore(std::string_view group, int index)
{
    std::vector<const cfg::data::Levels*> rows;
    std::vector<const cfg::data::Levels*> endless;
    for (const auto& row : GameTables().TBLevels.DataList) {
        if (row.Group == group)
            rows.push_back(&row);
        if (row.Group == group && row.IsLevelEndless)
            endless.push_back(&row);
    }
    float seconds = 0;
    for (int wave = 0; wave < index; ++wave) {
        // Past the last row the endless rows repeat: with 10 rows, 3 of them endless, waves 10 to
        // 13 take endless rows 0, 1, 2 and 0. Below that the subtraction wraps round, but its
        // result is not used. A group without endless rows must not be asked for more waves than
        // it has.
        const std::size_t beyond = wave - rows.size();
        seconds +=
            static_cast<float>((wave < std::ssize(rows) ? rows[wave] : endless.at(beyond % endless.size()))->ShowTime);
    }
    return seconds;
}

/// Null at the menu and during a load.
GameModeDefault* PlayersRun()
{
    GameModeDefault* mode = GameModeDefault::Current();
    return mode && mode->IsStartGame && !mode->Info.IsMainUI ? mode : nullptr;
}

std::set<std::string> ShownPanels()
{
    std::set<std::string> names;
    UI::UIManager::Instance().ForEach([&](SceneObject& panel) {
        // The name is cut at the first bracket, so MainPanel(Clone) is noted as MainPanel and
        // copies of a panel count once.
        if (panel.IsActive())
            names.insert(Engine::Split(panel.Name, "(").front());
    });
    return names;
}

/// What is wrong although no error has been logged; empty when all is well.
std::string FindOddity(std::set<std::string> shown)
{
    const auto isOverdrawn = [](const auto& stock) { return stock.second < 0; };
    const auto& purse = AppSaveManager::Instance().GetResource();
    if (std::any_of(purse.begin(), purse.end(), isOverdrawn))
        return "the profile has spent more than it had";
    // While loading, neither main screen has to match the run, so only the purse is checked.
    if (shown.contains("GameLoadingPanel"))
        return {};
    const GameModeDefault* run = PlayersRun();
    // Exactly one of the two screens may be up: the game's with a run, the menu's without. Both
    // together, or neither, is odd.
    if (shown.contains("MainPanel") == (run != nullptr) || shown.contains("GameModeDefaultPanel") != (run != nullptr))
        return "the screen does not belong to the game that is running";
    if (!run)
        return {};

    const auto& stocks = run->Save->GetResource();
    if (std::any_of(stocks.begin(), stocks.end(), isOverdrawn))
        return "the run has spent more than it had";
    if (Player::Town::State() > Cycle::战斗结束 && !shown.contains("MessageBoxPanel"))
        return "the run is over, and no dialog says so";
    shown.erase("TipsPanel");
    shown.erase("BTutorialPromptPanel");
    // The two panels erased above may lie over a running game. One name left can only be the
    // game's own screen, so time must then run at the chosen speed.
    if (shown.size() == 1 && Engine::Time::Scale() != run->Speed)
        return "the game stays paused with no panel open";
    return {};
}

class RandomInput : public MenuFixture, public testing::WithParamInterface<int> {
protected:
    // Choices here are drawn from this one seeded hand, so adding or removing a draw changes what
    // follows in the same seed.
    RandomPlayer Hand{*this, static_cast<std::uint64_t>(GetParam())};
    std::set<std::string> Seen;

    void Open(Opening opening)
    {
        // The profile has to be on disk before Launch for the game to start with it.
        if (opening != Opening::FirstLaunch)
            WriteVeteran(opening == Opening::Menu && Hand.OneIn(2));
        Launch();
        if (opening == Opening::FirstLaunch)
            return;

        EnrichProfile(opening != Opening::Menu);
        GameModeDefaultSave town = GrownTown();
        // Saved before the changes below, so slot 0 holds the ordinary grown town in every opening
        // but the first launch, even at the menu.
        SaveManager::Instance().SaveDataFile(0, town.ToJson(), "town");
        if (opening == Opening::Tutorial) {
            town.SetLevel("D1");
            town.SetLevelIndex(0);
            town.SetCountry("王国");
            town.SetIsTutorial(true);
            town.Save.TutorialIndex = 1 + Hand.Below(GameTables().TBBeginnerTutorial.DataList.size());
        } else if (opening == Opening::DoomedTown) {
            town.SetLevel("D5");
            town.SetLevelIndex(25 + Hand.Below(30));
            // Needs the level index set just above. The clock is only moved forward, to a time at
            // which that many waves could have come.
            town.SetTime(std::max(town.GetTime(), ArrivalBefore("D5", town.GetLevelIndex())));
            town.SetShiBing(0);
            town.SetRenKo(1 + Hand.Below(5));
        }

        if (opening == Opening::NewRun)
            UI::Menus::StartRun({.Level = AnyLevel(), .Country = AnyCountry()});
        else if (opening != Opening::Menu)
            UI::Menus::StartRun({.Save = town.ToJson()});
    }

    /// Brings near what a player would wait minutes for: goods, draws, casts, the next wave and the end of a fight.
    void Hurry()
    {
        if (PlayersRun() && Player::Town::State() == Cycle::战斗中) {
            Mode().SetGameSpeed(3);
            for (int frame = 0; frame < 80; ++frame)
                StepFrame(0.1f);
        }
        // Asked afresh, because the 80 frames above, 8 seconds at speed 3, may have ended the
        // fight or the run.
        if (!PlayersRun() || Player::Town::State() != Cycle::和平)
            return;
        for (const auto& resource : GameTables().TBResource.DataList)
            Mode().Save->AddResource(resource.Key, Hand.Below(60));
        for (const auto& ability : GameTables().TBAbilityInfo.DataList)
            Mode().Save->AddAbilityPoint(ability.Key, 1);
        // Leaves 3 seconds before the wave: with 45 to go it adds 42, with 2 to go it adds
        // nothing, so time never runs back.
        if (Hand.OneIn(2))
            Mode().Save->AddTime(std::max(Player::Town::SecondsToNextWave() - 3, 0.0f));
    }

    void Inspect()
    {
        const std::set<std::string> shown = ShownPanels();
        Seen.insert(shown.begin(), shown.end());
        if (PlayersRun())
            Seen.insert(fmt::format("state{}", Player::Town::State()));

        const std::string oddity = FindOddity(shown);
        // One clean look resets the count, so only the twelfth odd look in a row fails.
        _oddGestures = oddity.empty() ? 0 : _oddGestures + 1;
        EXPECT_LT(_oddGestures, LongestOddGestures) << fmt::format("{}: {}", oddity, fmt::join(shown, " "));
        EXPECT_LT(Hand.SecondsWithoutControls(), LongestLockOutSeconds) << "locked out of:\n" << UiDriver::AllText();
    }

    void QuitAndLoadEverySave()
    {
        RestartEngine();
        GameFixture::BootServices();
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            if (!SaveManager::Instance().Saves[slot])
                continue;
            const GameModeDefaultInfo info{.IsShowUI = false, .Save = SaveManager::Instance().ReadDataFile(slot)};
            auto start =
                Manager::GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, info);
            // The start finishes over several frames, so frames are stepped until it is done;
            // Result then throws if the load failed, and the remaining slots are still tried.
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

    GameModeDefaultSave GrownTown()
    {
        GameModeDefaultSave run;
        run.ReadJson(Game::Save::SampleRuns::Backdrop());
        run.SetLevel(AnyLevel());
        run.SetCountry(AnyCountry());
        run.SetLevelIndex(Hand.Below(8));
        run.SetTime(std::max(run.GetTime(), ArrivalBefore(run.GetLevel(), run.GetLevelIndex())));
        run.SetShiBing(Hand.Below(run.GetShiBing()));
        // Takes over the profile's research, so EnrichProfile has to run before this.
        run.GetTechsOutsiders() = Profile().GetTechOutsiders();
        return run;
    }

    int _oddGestures = 0;
};

TEST_P(RandomInput, BreaksNothing)
{
    Seed = GetParam();
    Open(static_cast<Opening>(GetParam() % static_cast<int>(Opening::Count)));
    Event::Bus().AddListener<Event::UseSkillAbilityEvent>([this](const auto&) { Seen.insert("spell"); });

    // Ends at the first failure, so the report belongs to the latest gesture or hurry.
    while (Hand.EventCount() < EventsPerSitting && !HasFailure()) {
        Hand.MakeGesture();
        Inspect();
        if (Hand.OneIn(70))
            Hurry();
    }
    fmt::print("{} events; seen: {}\n", Hand.EventCount(), fmt::join(Seen, " "));
    // Half of the sittings quit in the middle of a grab, not between gestures.
    if (Hand.OneIn(2))
        Hand.GrabSomething();
    QuitAndLoadEverySave();
}

auto Seeds()
{
    const char* wanted = std::getenv("TARNHOLM_SEEDS");
    // A single number gives the same first and last part, so "42" plays one seed. Range leaves out
    // its upper end, hence the 1 added: "0-5" plays six.
    const std::vector<std::string> ends = Engine::Split(wanted ? wanted : "0-5", "-");
    return testing::Range(Engine::ParseInt(ends.front()), Engine::ParseInt(ends.back()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, Seeds(), testing::PrintToStringParamName());

} // namespace
