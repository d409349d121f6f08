// The readers of the player's own files.

#include "config/config_manager.h"
#include "engine/core/fields.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_target.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "services/user_manager.h"
#include "support/game/player/town.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/new_game_box_panel.h"
#include "ui/menus/progress/achievement_panel.h"
#include "ui/menus/progress/strengthen_skin_panel.h"
#include "ui/menus/progress/techs_outsider_panel.h"
#include "ui/menus/settings/save_panels.h"
#include "ui/menus/settings/setting_outsider_panel.h"

namespace Fuzz {
namespace {

using namespace UI::Panels;
namespace fs = std::filesystem;

// Builds the path of a slot's file, which for slot 1 ends in "_1.save". It has to agree with the
// path SaveManager uses, because the targets below compare the file's bytes and also put a file
// there themselves.
fs::path SlotFile(int slot)
{
    return Engine::Files::DataFolder() / fmt::format("{}_{}.save", SaveManager::KeySave, slot);
}

/// A record that is accepted is played up to its next wave, and saved on the way.
class RunTarget final : public Target {
public:
    // Two stored samples and three runs begun on the spot, with different levels and countries,
    // give the fuzzer several shapes of record to start from.
    std::vector<std::string> Seeds() override
    {
        return {Game::Save::SampleRuns::Backdrop(), Game::Save::SampleRuns::Developer(), NewRun({.IsTutorial = true}),
                NewRun({.Level = "D5", .Country = "汗国"}), NewRun({.Level = "D2", .Country = "华夏"})};
    }

private:
    // Begins a run, fills in some members and returns its record as text. The text is taken before
    // the run ends, since the save belongs to the running mode, and the reference to it is not
    // used after that.
    std::string NewRun(const GameModeDefaultInfo& info)
    {
        StartRun(info);
        GameModeDefaultSave& run = *GameModeDefault::Running().Save;
        run.SetBuildAllocInts(run.GetBuildAllocBuilds());
        run.SetAllocSaveTime(0);
        // Keys come from the first row of each table, so the record names entries that exist in
        // the tables at hand.
        run.AddAbilityPoint(Manager::GameTables().TBAbilityInfo.DataList.front().Key, 1);
        run.GetMSkillCard() = {Manager::GameTables().TBMSkillCard.DataList.front().Key};
        run.GetTechsOutsiders() = {Manager::GameTables().TBTechsOutsider.DataList.front().Key};
        const std::string text = GameModeDefault::Running().GetSaveData();
        EndRun();
        return text;
    }

    bool Read(std::string_view input) override
    {
        // The profile goes back to its defaults, or what one run left in it would change how the
        // next input plays.
        AppSaveManager::Instance().Data = {};
        if (!StartRun({.Save = std::string(input)}))
            return false;
        GameModeDefault& mode = GameModeDefault::Running();
        Paint();
        // The record and its title are built only to see that an accepted run can be written out
        // again.
        mode.GetSaveData();
        mode.GetSaveTitle();
        // Moves the clock straight to the next wave instead of stepping there: with 12.5 seconds
        // left it adds 12.5. A negative remainder counts as 0, so that time does not run
        // backwards.
        mode.Save->AddTime(std::max(Player::Town::SecondsToNextWave(), 0.0f));
        // Eight frames of 0.05 seconds let the run go on for 0.4 seconds past that point.
        Step(8);
        EndRun();
        return true;
    }
};

/// A slot file is loaded from the load panel, and a run that starts is played up to its next wave. The settlement of
/// another run then leaves the file as it is, unless its record has no id.
class SlotTarget final : public Target {
public:
    std::vector<std::string> Seeds() override
    {
        return {Game::Save::SampleRuns::Backdrop(), Game::Save::SampleRuns::Developer()};
    }

private:
    static constexpr int Slot = 1;
    static constexpr const char* OtherRun = "another run";

    bool Read(std::string_view input) override
    {
        AppSaveManager::Instance().Data = {};
        SaveManager& slots = SaveManager::Instance();
        // Every slot is emptied, so that the file saved next is the only one and nothing from an
        // earlier input is mistaken for it.
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot)
            slots.RemoveDataFile(slot);
        slots.SaveDataFile(Slot, input, "存档");

        SaveReadPanel& panel = UI::GetUI<SaveReadPanel>();
        panel.Show();
        // The tab is chosen before the click, because the click loads the slot that is chosen.
        panel.SetTabIndex(Slot);
        panel.BtnClickSave->Clicked();
        // At least one frame runs before the first look at IsLoading, since the load need not have
        // begun when the click returns.
        do
            Step();
        while (Manager::GameModeManager::Instance().IsLoading());
        const bool isStarted = GameModeDefault::Current() != nullptr;
        // Kept for MayThrow, which Try asks after this method has returned. An error in the log is
        // a way to refuse a file, but a fault once the run has started.
        _isRefused = !isStarted;
        if (isStarted) {
            Paint();
            GameModeDefault::Running().Save->AddTime(std::max(Player::Town::SecondsToNextWave(), 0.0f));
            Step(8);
            EndRun();
        }

        // Works out apart from the game whether the file should survive. A record with the id
        // "run" should stay, one with "Null" or the other run's own id should go. If reading
        // throws, the flag keeps its first value, because a file that cannot be read must be left
        // alone.
        bool hasId = true;
        try {
            Game::Save::GameModeDefaultSave record;
            record.ReadJson(input);
            hasId = record.GetId() != "Null" && record.GetId() != OtherRun;
        } catch (const std::runtime_error&) {
        }
        slots.RemoveDataFileByKey(OtherRun);
        // The slot must still be listed and its file must hold the very bytes of the input, so
        // loading and playing may not rewrite it either. The list is looked at first, which avoids
        // reading a file that has been removed.
        const bool isKept = slots.Saves[Slot] && Engine::Files::Read(SlotFile(Slot)) == input;
        // Both directions are checked: a file that should stay and is gone, and one that should go
        // and is still there.
        if (isKept != hasId)
            throw std::runtime_error(hasId ? "the settlement of another run took this slot"
                                           : "a run without id stayed");
        return isStarted;
    }

    bool MayThrow() const override { return _isRefused; }

    bool _isRefused = false;
};

/// A preferences file is read by a new launch, beside a slot file of its own; the slot is still listed, or at least
/// kept, after a new run has been saved automatically.
class PreferencesTarget final : public Target {
public:
    // The settings are made through the game's own calls and the file is then read back, so the
    // seed has the form that the game writes.
    std::vector<std::string> Seeds() override
    {
        SaveManager::Instance().SaveDataFile(Slot, Game::Save::SampleRuns::Backdrop(), "2024-05-01\n第1周 总人口1");
        Engine::Preferences::SetInt("[WuJin]" + UserManager::Instance().UID, 3);
        UserManager::SetHasShownRatePopup(true);
        return {Engine::Files::Read(Engine::Files::DataFolder() / "preferences.json")};
    }

private:
    static constexpr int Slot = 2;

    bool Read(std::string_view input) override
    {
        // Each input begins with an empty data folder. The slot file and the preferences must both
        // be on disk before the relaunch, because the start-up reads them.
        fs::remove_all(Engine::Files::DataFolder());
        const std::string run = Game::Save::SampleRuns::Backdrop();
        Engine::Files::Write(SlotFile(Slot), run);
        Engine::Files::Write(Engine::Files::DataFolder() / "preferences.json", input);
        Relaunch();

        // No damaged copy means that the start-up took the file as it was.
        const bool isAccepted = Engine::Preferences::DamagedCopy().empty();
        // This must hold for refused preferences too: the start-up has to fall back to a full list
        // of slots and a player id.
        if (SaveManager::Instance().Saves.size() != SaveManager::SlotCount || UserManager::Instance().UID.empty())
            throw std::runtime_error("the start-up did not list the slots or name the player");
        // When the preferences are refused, the slot must be found again from its file. When they
        // are accepted, their own content may leave the slot out, so only the file itself is
        // checked further down.
        if (!isAccepted && !SaveManager::Instance().Saves[Slot])
            throw std::runtime_error("the slot file was not listed again");
        if (!StartRun({}))
            throw std::runtime_error("no run can be begun with these preferences");
        // The automatic save has to choose a place for the new run, and it must not be the slot
        // that is already taken, even if the preferences do not mention it.
        GameModeDefault::Running().AutoSaveData();
        EndRun();
        // Existence is tested first, so that a missing file gives this message and not an error
        // from reading.
        if (!Engine::Files::Exists(SlotFile(Slot)) || Engine::Files::Read(SlotFile(Slot)) != run)
            throw std::runtime_error("the slot file was written over");
        return isAccepted;
    }
};

/// A profile is shown on every screen that reads it, and a new run is begun with it.
class ProfileTarget final : public Target {
public:
    // Fills many members at once, with keys from the tables where rows are named. The same
    // research is both owned and disabled, and the same achievement both reached and received, so
    // the lists that refer to each other agree.
    std::vector<std::string> Seeds() override
    {
        const cfg::Tables& tables = Manager::GameTables();
        const AppSaveData::Keys research{tables.TBTechsOutsider.DataList[0].Key,
                                         tables.TBTechsOutsider.DataList[1].Key};
        const AppSaveData::Keys achievements{tables.TBAchievementInfo.DataList.front().Key};
        return {Engine::ToJsonText(AppSaveData{
            .UpdateVersion = "1.0.0",
            .BgmVolume = 0.5f,
            .SfxVolume = 1,
            .TechOutsiders = research,
            .Resource = AppSaveData::Amounts{{"GongXun", 50}, {"RongYu", 10}},
            .BestRongYuLevel = AppSaveData::Amounts{{"D1", 8}},
            .BuildAllocInts = AppSaveData::Amounts{{"101", 1}, {"102", 3}},
            .IsTutorialSuccess = true,
            .UniqueIds = AppSaveData::Keys{"LevelSuccess_D1"},
            .TechDisableds = research,
            .MeiRiLiBao = "2024_5_1/3",
            .Achievements = achievements,
            .AchievementReceives = achievements,
            .IsShowTouGu = true,
            .StrengthenSkins = AppSaveData::Keys{tables.TBStrengthenSkin.DataList.front().Key},
        })};
    }

private:
    bool Read(std::string_view input) override
    {
        // The folder is emptied before the input becomes the profile file, so nothing saved for an
        // earlier input can take its place. Initialized then reads the profile as a start would.
        std::filesystem::remove_all(Engine::Files::DataFolder());
        SaveManager::Instance().AppSaveDataFile(input);
        AppSaveManager& profile = AppSaveManager::Instance();
        profile.Initialized();
        // An empty profile file after Initialized is the sign that the input was refused.
        if (SaveManager::Instance().ReadAppSaveFile().empty())
            return false;
        // What the start takes, the game can write back.
        if (!profile.TrySave())
            throw std::runtime_error("a profile that the start takes cannot be written back");

        profile.IsShowUpdateVersion();
        // The claim may change the profile, so the panels below show it in the state after that.
        profile.ClaimMeiRiLiBao();
        UI::GetUI<TechsOutsiderPanel>().Show();
        UI::GetUI<AchievementPanel>().Show();
        UI::GetUI<StrengthenSkinPanel>().Show();
        UI::GetUI<NewGameBoxPanel>().Show();
        UI::GetUI<SettingOutsiderPanel>().Show();
        // One frame runs with all five panels open, then they are removed before the run begins.
        Step();
        UI::UIManager::Instance().RemoveAllUI();
        // An accepted profile must also allow a run with default settings; a failure here is a
        // fault and not a refusal.
        if (!StartRun({}))
            throw std::runtime_error("no run can be begun with this profile");
        EndRun();
        return true;
    }
};

} // namespace

std::unique_ptr<Target> MakeRunTarget()
{
    return std::make_unique<RunTarget>();
}

std::unique_ptr<Target> MakeProfileTarget()
{
    return std::make_unique<ProfileTarget>();
}

std::unique_ptr<Target> MakeSlotTarget()
{
    return std::make_unique<SlotTarget>();
}

std::unique_ptr<Target> MakePreferencesTarget()
{
    return std::make_unique<PreferencesTarget>();
}

} // namespace Fuzz
