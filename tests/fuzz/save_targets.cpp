// The readers of the player's own files.

#include "config/config_manager.h"
#include "engine/core/fields.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_target.h"
#include "game/mode/game_mode_default.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "support/game/player/town.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/new_game_box_panel.h"
#include "ui/menus/progress/achievement_panel.h"
#include "ui/menus/progress/strengthen_skin_panel.h"
#include "ui/menus/progress/techs_outsider_panel.h"
#include "ui/menus/settings/setting_outsider_panel.h"

namespace Fuzz {
namespace {

using namespace UI::Panels;

/// A record that is accepted is played up to its next wave, and saved on the way.
class RunTarget final : public Target {
public:
    std::vector<std::string> Seeds() override
    {
        return {Game::Save::SampleRuns::Backdrop(), Game::Save::SampleRuns::Developer(), NewRun({.IsTutorial = true}),
                NewRun({.Level = "D5", .Country = "汗国"}), NewRun({.Level = "D2", .Country = "华夏"})};
    }

private:
    std::string NewRun(const GameModeDefaultInfo& info)
    {
        StartRun(info);
        GameModeDefaultSave& run = *GameModeDefault::Running().Save;
        run.SetBuildAllocInts(run.GetBuildAllocBuilds());
        run.SetAllocSaveTime(0);
        run.AddAbilityPoint(Manager::GameTables().TBAbilityInfo.DataList.front().Key, 1);
        run.GetMSkillCard() = {Manager::GameTables().TBMSkillCard.DataList.front().Key};
        run.GetTechsOutsiders() = {Manager::GameTables().TBTechsOutsider.DataList.front().Key};
        const std::string text = GameModeDefault::Running().GetSaveData();
        EndRun();
        return text;
    }

    bool Read(std::string_view input) override
    {
        AppSaveManager::Instance().Data = {};
        if (!StartRun({.Save = std::string(input)}))
            return false;
        GameModeDefault& mode = GameModeDefault::Running();
        Paint();
        mode.GetSaveData();
        mode.GetSaveTitle();
        mode.Save->AddTime(std::max(Player::Town::SecondsToNextWave(), 0.0f));
        Step(8);
        EndRun();
        return true;
    }
};

/// A profile is shown on every screen that reads it, and a new run is begun with it.
class ProfileTarget final : public Target {
public:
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
        std::filesystem::remove_all(Engine::Files::DataFolder());
        SaveManager::Instance().AppSaveDataFile(input);
        AppSaveManager& profile = AppSaveManager::Instance();
        profile.Initialized();
        if (SaveManager::Instance().ReadAppSaveFile().empty())
            return false;

        profile.IsShowUpdateVersion();
        profile.ClaimMeiRiLiBao();
        UI::GetUI<TechsOutsiderPanel>().Show();
        UI::GetUI<AchievementPanel>().Show();
        UI::GetUI<StrengthenSkinPanel>().Show();
        UI::GetUI<NewGameBoxPanel>().Show();
        UI::GetUI<SettingOutsiderPanel>().Show();
        Step();
        UI::UIManager::Instance().RemoveAllUI();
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

} // namespace Fuzz
