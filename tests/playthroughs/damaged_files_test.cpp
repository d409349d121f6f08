#include "engine/core/clock.h"
#include "engine/core/data_node.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/save/game_mode_default_save.h"
#include "game/save/sample_runs.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

using testing::HasSubstr;

namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;
using Engine::DataNode;

/// What the player finds on disk and at the menu after files have come to harm, by a failing disk or another version.
class DamagedFiles : public MenuFixture {
protected:
    std::filesystem::path SlotFile(int slot) const
    {
        return DataFolder() / fmt::format("SaveManager_Save_{}.save", slot);
    }

    /// The menu's sample run as the run of that id, changed as the function says.
    static std::string Run(std::string id, const std::function<void(DataNode&)>& change = {})
    {
        DataNode run = DataNode::ParseJson(Game::Save::SampleRuns::Backdrop());
        run.Set("Id", DataNode::FromText(std::move(id)));
        if (change)
            change(run);
        return run.ToJson();
    }

    void BeginNewRun()
    {
        Ui.TapText("开始游戏");
        Ui.Tap("NewGameBoxPanel/Start");
        FinishLoading();
        ASSERT_FALSE(Mode().Info.IsMainUI);
    }

    /// A run of its own in each slot, under the title "标题"; answers their texts in slot order.
    std::vector<std::string> SaveRunInEverySlot()
    {
        std::vector<std::string> runs;
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            runs.push_back(Run(fmt::format("run {}", slot),
                               [&](DataNode& run) { run.Set("Time", DataNode::FromInteger(600 * slot + 30)); }));
            SaveManager::Instance().SaveDataFile(slot, runs.back(), "标题");
        }
        return runs;
    }

    /// The save screen lists each of those runs, its file unchanged: under "标题", or under the week and people of
    /// its own title where the list was found again from the files.
    void ExpectRunsListed(const std::vector<std::string>& runs, const std::function<bool(int slot)>& isFoundAgain)
    {
        Ui.TapText("继续游戏");
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
            Game::Save::GameModeDefaultSave run;
            run.ReadJson(runs[slot]);
            const std::string title = run.SlotTitle({});
            EXPECT_THAT(UiDriver::Text(fmt::format("SaveReadPanel/Slot{}", slot)),
                        HasSubstr(isFoundAgain(slot) ? title.substr(title.find('\n')) : "标题"));
            EXPECT_EQ(Files::Read(SlotFile(slot)), runs[slot]);
        }
        Ui.Tap("SaveReadPanel/Close");
    }
};

TEST_F(DamagedFiles, ACutOffPreferencesFileCostsNeitherTheRunsNorThePlayersIdentity)
{
    LaunchAsVeteran();
    const std::string account = Engine::Preferences::GetText("LocalAccountId");
    const std::vector<std::string> runs = SaveRunInEverySlot();
    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    const std::string stored = Files::Read(preferences);
    const std::size_t cut = stored.find("SaveManager_Save") + 30;
    ASSERT_LT(stored.find(account), cut);
    Files::Write(preferences, stored.substr(0, cut));

    ExpectError("The preferences are damaged");
    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr("设置文件已损坏"));
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr((DataFolder() / "preferences.json.damaged").string()));
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), stored.substr(0, cut));
    Ui.TapText("确认");
    EXPECT_EQ(Engine::Preferences::GetText("LocalAccountId"), account);

    Ui.TapText("继续游戏");
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot) {
        Game::Save::GameModeDefaultSave run;
        run.ReadJson(runs[slot]);
        const std::string title = run.SlotTitle({});
        EXPECT_THAT(UiDriver::Text(fmt::format("SaveReadPanel/Slot{}", slot)),
                    HasSubstr(title.substr(title.find('\n'))));
    }
    Ui.Tap("SaveReadPanel/Close");

    BeginNewRun();
    Mode().AutoSaveData();
    EXPECT_THAT(Files::Read(SlotFile(0)), HasSubstr(Mode().Save->GetId()));
    EXPECT_EQ(Files::Read(DataFolder() / "SaveManager_Save_0.save.unlisted"), runs[0]);
    for (int slot = 1; slot < SaveManager::SlotCount; ++slot)
        EXPECT_EQ(Files::Read(SlotFile(slot)), runs[slot]);

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << "the player is told once";
    EXPECT_EQ(Engine::Preferences::GetText("LocalAccountId"), account);
}

/// A preferences file that the game did not write: sound JSON with a member of another kind, or one grown past the
/// limit. Each is damage, as a file cut short is.
struct WrongPreferences {
    const char* Name;
    const char* Logged;
    /// The member and its new value as JSON, in which {0} stands for the stored id; no member: the file grows.
    const char* Member;
    const char* Value;
    /// Whether the list of slots is lost, and is found again from the slot files.
    bool IsListLost;
    /// The id that the game goes on with: none for the stored one, "?" for a new one, else this.
    const char* Id;
};

void PrintTo(const WrongPreferences& row, std::ostream* out)
{
    *out << row.Name;
}

class WrongPreferencesFiles : public DamagedFiles, public testing::WithParamInterface<WrongPreferences> {};

TEST_P(WrongPreferencesFiles, AreToldAndKeptAndCostNeitherTheRunsNorThePlayersIdentity)
{
    const WrongPreferences& row = GetParam();
    LaunchAsVeteran();
    const std::string account = Engine::Preferences::GetText("LocalAccountId");
    const std::vector<std::string> runs = SaveRunInEverySlot();
    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    const std::filesystem::path copy = DataFolder() / "preferences.json.damaged";
    const std::string stored = Files::Read(preferences);
    std::string damaged;
    if (row.Member) {
        DataNode values = DataNode::ParseJson(stored);
        values.Set(row.Member, DataNode::ParseJson(fmt::format(fmt::runtime(row.Value), account)));
        damaged = values.ToJson();
        Files::Write(preferences, damaged);
    } else {
        std::filesystem::resize_file(preferences, std::uintmax_t{2} << 30);
    }

    ExpectError(row.Logged);
    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr("设置文件已损坏"));
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(copy.string()));
    if (row.Member) {
        EXPECT_EQ(Files::Read(copy), damaged);
    } else {
        EXPECT_EQ(std::filesystem::file_size(copy), std::uintmax_t{2} << 30);
        EXPECT_EQ(Files::ReadFront(copy, stored.size()), stored);
    }
    Ui.TapText("确认");
    const std::string id = Engine::Preferences::GetText("LocalAccountId");
    if (!row.Id)
        EXPECT_EQ(id, account);
    else if (row.Id == std::string_view("?"))
        EXPECT_THAT(id, testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(account)));
    else
        EXPECT_EQ(id, row.Id);

    ExpectRunsListed(runs, [&](int) { return row.IsListLost; });

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << "the player is told once";
    EXPECT_EQ(Engine::Preferences::GetText("LocalAccountId"), id);
}

INSTANTIATE_TEST_SUITE_P(
    , WrongPreferencesFiles,
    testing::Values(
        WrongPreferences{"ListAsTheTextOfNoSlots", "存档列表损坏", "SaveManager_Save", R"("[]")", true, nullptr},
        WrongPreferences{"ListOfAWrongTitle", "存档列表损坏", "SaveManager_Save",
                         R"("[{{\"Title\":7}},null,null,null]")", true, nullptr},
        WrongPreferences{"ListAsAList", "SaveManager_Save is", "SaveManager_Save", "[null,null,null,null]", true,
                         nullptr},
        WrongPreferences{"IdAsANumber", "LocalAccountId is", "LocalAccountId", "1234567", false, "1234567"},
        WrongPreferences{"IdAsNull", "LocalAccountId is", "LocalAccountId", "null", false, "?"},
        WrongPreferences{"IdEmpty", "LocalAccountId is", "LocalAccountId", R"("")", false, "?"},
        WrongPreferences{"IdInAMap", "LocalAccountId is", "LocalAccountId", R"({{"id":"{0}"}})", false, nullptr},
        WrongPreferences{"PlayTimeAsText", "TotalPlayTime is", "TotalPlayTime", R"("long")", false, nullptr},
        WrongPreferences{"GrownPastTheLimit", "longer than", nullptr, nullptr, true, nullptr}),
    [](const testing::TestParamInfo<WrongPreferences>& row) { return std::string(row.param.Name); });

/// A preferences file that another program added a member to, before the game's own or after them: a key stated
/// again, or a value of the wrong kind that no screen asks for at start. Each is damage, told at start.
struct AddedPreference {
    const char* Name;
    const char* Logged;
    /// The member as JSON, in which {0} stands for the stored id, and whether it comes before the game's own.
    const char* Member;
    bool IsFirst;
    /// A key, and its value as JSON in the file written back, in which {0} stands for the stored id; null for none.
    const char* Key;
    const char* Kept;
    /// The slot that the list kept leaves empty, whose run is listed again under its own title; -1 for none.
    int FoundSlot;
    /// The best wave that the ranking then shows, if the row is about it.
    const char* Ranked;
    /// What the notice says of the settings: the file was read, so what was wrong is named and the rest kept.
    const char* Told;
};

void PrintTo(const AddedPreference& row, std::ostream* out)
{
    *out << row.Name;
}

class AddedPreferences : public DamagedFiles, public testing::WithParamInterface<AddedPreference> {};

TEST_P(AddedPreferences, AreToldAtStartAndKeepTheFirstAndTheRunsOnDisk)
{
    const AddedPreference& row = GetParam();
    LaunchAsVeteran();
    const std::string account = Engine::Preferences::GetText("LocalAccountId");
    const std::vector<std::string> runs = SaveRunInEverySlot();
    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    const std::filesystem::path copy = DataFolder() / "preferences.json.damaged";
    const std::string stored = Files::Read(preferences);
    ASSERT_TRUE(stored.starts_with('{') && stored.ends_with('}'));
    const std::string member = fmt::format(fmt::runtime(row.Member), account);
    const std::string damaged =
        row.IsFirst ? "{" + member + "," + stored.substr(1) : stored.substr(0, stored.size() - 1) + "," + member + "}";
    Files::Write(preferences, damaged);

    ExpectError("The preferences are damaged");
    ExpectError(row.Logged);
    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(row.Told));
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(copy.string()));
    EXPECT_EQ(Files::Read(copy), damaged);
    Ui.TapText("确认");

    const auto expectKept = [&] {
        const DataNode written = DataNode::ParseJson(Files::Read(preferences), DataNode::Repeats::Kept);
        for (const DataNode& value : written.Items())
            EXPECT_EQ(std::ranges::count(written.Items(), value.Key(), &DataNode::Key), 1) << value.Key();
        if (row.Key) {
            const DataNode* value = written.Find(row.Key);
            EXPECT_EQ(value ? value->ToJson() : "none",
                      row.Kept ? fmt::format(fmt::runtime(row.Kept), account) : "none");
        }
        EXPECT_EQ(Engine::Preferences::GetText("LocalAccountId"), account);
        ExpectRunsListed(runs, [&](int slot) { return slot == row.FoundSlot; });
    };
    expectKept();

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << "the player is told once";
    expectKept();
    if (row.Ranked) {
        Ui.Tap("MainPanel/Ranking");
        Step(8);
        EXPECT_THAT(UiDriver::AllText("RankingPanel/Mine"), HasSubstr(row.Ranked));
    }
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
    EXPECT_TRUE(Engine::Preferences::DamagedCopy().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , AddedPreferences,
    testing::Values(
        AddedPreference{"NickNameInAMap", "LocalNickName is", R"("LocalNickName":{{"name":"x"}})", false,
                        "LocalNickName", nullptr, -1, nullptr, "设置文件已损坏：昵称无法读取，其余设置均已保留。"},
        AddedPreference{"BestWaveAsText", "LocalBestEndlessWave is the text", R"("LocalBestEndlessWave":"12")", false,
                        "LocalBestEndlessWave", "12", -1, "12", "设置文件已损坏，所有设置均已保留。"},
        AddedPreference{"EndlessBestAsText", "[WuJin]local is the text", R"("[WuJin]local":" 12")", true,
                        "[WuJin]local", "12", -1, "12", "设置文件已损坏，所有设置均已保留。"},
        AddedPreference{"PlayTimeAsText", "TotalPlayTime is the text", R"("TotalPlayTime":"30.5")", false,
                        "TotalPlayTime", "30.5", -1, nullptr, "设置文件已损坏，所有设置均已保留。"},
        AddedPreference{"IdTwice", "LocalAccountId is stated 2 times",
                        R"("LocalAccountId":"0123456789abcdef0123456789abcdef")", false, "LocalAccountId", R"("{0}")",
                        -1, nullptr, "设置文件已损坏：本机账号重复出现，已保留第一个有效的值，其余设置均已保留。"},
        AddedPreference{"IdTwiceTheFirstNull", "LocalAccountId is null", R"("LocalAccountId":null)", true,
                        "LocalAccountId", R"("{0}")", -1, nullptr,
                        "设置文件已损坏：本机账号重复出现，已保留第一个有效的值，其余设置均已保留。"},
        AddedPreference{"IdTwiceTheFirstANumber", "LocalAccountId is 1234567", R"("LocalAccountId":1234567)", true,
                        "LocalAccountId", R"("{0}")", -1, nullptr,
                        "设置文件已损坏：本机账号重复出现，已保留第一个有效的值，其余设置均已保留。"},
        AddedPreference{"ListTwiceTheLastEmpty", "SaveManager_Save is stated 2 times",
                        R"("SaveManager_Save":"[null,null,null,null]")", false, nullptr, nullptr, -1, nullptr,
                        "设置文件已损坏：存档列表重复出现，已保留第一个有效的值，其余设置均已保留。"},
        AddedPreference{"ListTwiceTheFirstWithoutARun", "SaveManager_Save is stated 2 times",
                        R"("SaveManager_Save":"[{{\"Title\":\"标题\"}},{{\"Title\":\"标题\"}},null,)"
                        R"({{\"Title\":\"标题\"}}]")",
                        true, nullptr, nullptr, 2, nullptr,
                        "设置文件已损坏：存档列表重复出现，已保留第一个有效的值，其余设置均已保留。"}),
    [](const testing::TestParamInfo<AddedPreference>& row) { return std::string(row.param.Name); });

// Every screen and ending that writes the settings, as a player reaches them: the next start takes the file without a
// word, and reads back what was written.
TEST_F(DamagedFiles, WhatEveryWriterWritesInTheSettingsIsTakenAtTheNextStart)
{
    LaunchAsVeteran();
    Profile().AddUniqueId("LevelSuccess_D4");
    Profile().Save();
    const auto beginEndless = [&] {
        Ui.TapText("开始游戏");
        Ui.TapText("无尽");
        Ui.Tap("NewGameBoxPanel/Start");
        FinishLoading();
        ASSERT_EQ(Mode().Info.Level, "D5");
    };
    const auto settleAt = [&](int waves) {
        Mode().Save->SetLevelIndex(waves);
        Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting);
        Ui.TapText("放弃本局并结算");
        Ui.TapText("确认结算");
        RunFor(1);
        Ui.TapText("领取奖励");
        Ui.WaitUntilShown("MainPanel");
        RunFor(1);
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
    };
    // A name with what a text in a text must escape, and what a query must.
    const std::string name = R"(名"\&=%字)";
    Ui.Tap("MainPanel/Ranking");
    Ui.Tap("RankingPanel/Rename");
    Ui.Type("SetNickNamePanel/Name", name);
    Ui.Tap("SetNickNamePanel/Ok");
    Ui.WaitFor([] { return ToastText() == "修改昵称成功"; });
    Ui.Tap("RankingPanel/Close");

    // Two hours go by in a run; back at the menu, the player is asked for a rating.
    beginEndless();
    Engine::WallClock::Set(Engine::WallClock::UtcMilliseconds() + 7300 * 1000);
    settleAt(12);
    Ui.TapText("前往Tap发好评");
    Ui.Tap("MainPanel/Ranking");
    Step(8);
    EXPECT_THAT(UiDriver::AllText("RankingPanel/Mine"), HasSubstr(name + "\n12"));
    Ui.Tap("RankingPanel/Close");
    // A second run leaves its best to be sent, and a third lies in two slots.
    beginEndless();
    settleAt(7);
    beginEndless();
    Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting);
    Ui.Tap("SettingPanel/Save");
    Ui.Tap("SaveSetPanel/Slot2");
    Ui.Tap("SaveSetPanel/Save");
    EXPECT_EQ(ToastText(), "保存成功");
    Mode().AutoSaveData();
    Ui.TapText("返回主菜单");
    Ui.TapText("确认");
    FinishLoading();
    Engine::Scene::Current().NotifyPause(true);
    RunFor(2);
    Engine::Scene::Current().NotifyPause(false);
    RunFor(1.5f);
    Engine::Scene::Current().NotifyQuit();

    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    const std::string written = Files::Read(preferences);
    const DataNode values = DataNode::ParseJson(written, DataNode::Repeats::Kept);
    std::vector<std::string> keys;
    for (const DataNode& value : values.Items())
        keys.push_back(value.Key());
    EXPECT_THAT(keys,
                testing::UnorderedElementsAre("LocalAccountId", "SaveManager_Save", "LocalNickName", "TotalPlayTime",
                                              "HasShownRatePopup", "LocalBestEndlessWave", "[WuJin]local"))
        << written;

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    EXPECT_FALSE(Files::Exists(DataFolder() / "preferences.json.damaged"));
    EXPECT_EQ(Files::Read(preferences), written);
    EXPECT_EQ(Engine::Preferences::GetInt("[WuJin]local"), 7);
    EXPECT_GT(Engine::Preferences::GetFloat("TotalPlayTime"), 7300);
    Ui.TapText("继续游戏");
    for (const int slot : {0, 2})
        EXPECT_THAT(UiDriver::Text(fmt::format("SaveReadPanel/Slot{}", slot)), HasSubstr("总人口"));
    Ui.Tap("SaveReadPanel/Close");
    Ui.Tap("MainPanel/Ranking");
    Step(8);
    EXPECT_THAT(UiDriver::AllText("RankingPanel/Mine"), HasSubstr(name + "\n12"));
}

TEST_F(DamagedFiles, AFileThatTheListDoesNotNameIsSetAsideAndAnIdCutShortIsNotTaken)
{
    LaunchAsVeteran();
    for (int slot = 1; slot <= 2; ++slot)
        Files::Write(SlotFile(slot), fmt::format("run {} of a lost list", slot));
    SaveManager::Instance().SaveDataFile(1, "a new run", "标题");
    SaveManager::Instance().RemoveDataFile(2);
    EXPECT_EQ(Files::Read(SlotFile(1)), "a new run");
    EXPECT_FALSE(Files::Exists(SlotFile(2)));
    for (int slot = 1; slot <= 2; ++slot)
        EXPECT_EQ(Files::Read(SlotFile(slot) += ".unlisted"), fmt::format("run {} of a lost list", slot));

    Files::Write(DataFolder() / "preferences.json", R"({"LocalAccountId":"0123456789ab)");
    ExpectError("The preferences are damaged");
    Launch();
    EXPECT_THAT(Engine::Preferences::GetText("LocalAccountId"), testing::MatchesRegex("[0-9a-f]{32}"));
}

// The list was written stale, or its own write failed after the run's: the run is neither hidden behind an empty slot
// nor written over by the next save into it. What could not be continued stays out of the list, as it lies.
TEST_F(DamagedFiles, ARunThatTheListLeavesOutIsListedAgainUnderItsOwnTitleAndToldOnce)
{
    LaunchAsVeteran();
    const std::string listed = Run("listed");
    SaveManager::Instance().SaveDataFile(0, listed, "标题");
    const std::string found = Run("found", [](DataNode& run) { run.Set("Time", DataNode::FromInteger(630)); });
    const std::string cut = found.substr(0, found.size() / 2);
    const std::string impossible =
        Run("impossible", [](DataNode& run) { run.Set("StageIndex", DataNode::FromInteger(9)); });
    Files::Write(SlotFile(1), impossible);
    Files::Write(SlotFile(2), found);
    Files::Write(SlotFile(3), cut);
    const auto expectFilesKept = [&] {
        const std::string runs[] = {listed, impossible, found, cut};
        for (int slot = 0; slot < SaveManager::SlotCount; ++slot)
            EXPECT_EQ(Files::Read(SlotFile(slot)), runs[slot]) << slot;
        EXPECT_FALSE(Files::Exists(SlotFile(1) += ".unlisted"));
    };
    Game::Save::GameModeDefaultSave run;
    run.ReadJson(found);
    const std::string title = run.SlotTitle({});
    const auto expectListed = [&] {
        Ui.TapText("继续游戏");
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot0"), HasSubstr("标题"));
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot1"), HasSubstr("空存档"));
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot2"), HasSubstr(title.substr(title.find('\n'))));
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot3"), HasSubstr("空存档"));
        expectFilesKept();
    };

    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr("存档列表漏掉了存档2，已按存档中的进度重新列入。"));
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), testing::Not(testing::ContainsRegex("存档[13]")));
    Ui.TapText("确认");
    expectListed();
    EXPECT_THAT(Engine::Preferences::GetText(SaveManager::KeySave),
                testing::MatchesRegex(R"(\[\{"Title":"标题"\},null,\{"Title":".+"\},null\])"));

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << "the player is told once";
    expectListed();
    Ui.Tap("SaveReadPanel/Slot2");
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    EXPECT_FALSE(Mode().Info.IsMainUI);
    EXPECT_EQ(Mode().Save->GetId(), "found");
}

// A restore of an earlier version, killed between the removal of a slot's file and the list's write, left the run only
// in the second name that it kept of it; a kill while staging, the temporary of a staged file.
TEST_F(DamagedFiles, AListedRunLeftOnlyInItsKeptCopyIsPutBackAndAStagedFilesTemporaryIsCleared)
{
    LaunchAsVeteran();
    const std::string run = Run("kept");
    SaveManager::Instance().SaveDataFile(3, run, "标题");
    const fs::path kept = DataFolder() / ".tarnholm-SaveManager_Save_3.save.Ab12Cd.old";
    fs::rename(SlotFile(3), kept);
    const fs::path temporary = DataFolder() / ".tarnholm-.tarnholm-SaveManager_Save_2.save.Q1w2E3.new.Zx8Yw7.new";
    Files::Write(temporary, Run("staged"));

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
    EXPECT_EQ(Files::Read(SlotFile(3)), run);
    EXPECT_FALSE(Files::Exists(kept));
    EXPECT_FALSE(Files::Exists(temporary));
    Ui.TapText("继续游戏");
    EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot3"), HasSubstr("标题"));
    Ui.Tap("SaveReadPanel/Slot3");
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), "kept");
}

// The settings lost as well: no list names the slot, and the start lists what lies in the slots' files.
TEST_F(DamagedFiles, ARunLeftOnlyInItsKeptCopyIsPutBackWhereNoListNamesIt)
{
    LaunchAsVeteran();
    const std::string run = Run("kept");
    SaveManager::Instance().SaveDataFile(3, run, "标题");
    const fs::path kept = DataFolder() / ".tarnholm-SaveManager_Save_3.save.Ab12Cd.old";
    fs::rename(SlotFile(3), kept);
    Engine::Preferences::Delete(SaveManager::KeySave);

    Launch();
    EXPECT_EQ(Files::Read(SlotFile(3)), run);
    EXPECT_FALSE(Files::Exists(kept));
    if (UiDriver::IsShown("MessageBoxPanel"))
        Ui.TapText("确认");
    Ui.TapText("继续游戏");
    Ui.Tap("SaveReadPanel/Slot3");
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), "kept");
}

// A journal that cannot be read does not say how far the restore came: slot 1 holds the package's run and its old run
// lies in the copy kept of it, slot 3's run only in its copy, and slot 2's staged run was not put in place. No run is
// lost, at this start or the next, and each start goes on.
TEST_F(DamagedFiles, ARestoreCutShortWhoseJournalIsDamagedLosesNoRun)
{
    LaunchAsVeteran();
    SaveManager& slots = SaveManager::Instance();
    const std::string old1 = Run("old 1");
    const std::string old3 = Run("old 3");
    const std::string package1 = Run("package 1");
    slots.SaveDataFile(1, old1, "旧1");
    slots.SaveDataFile(3, old3, "旧3");
    const fs::path kept1 = DataFolder() / ".tarnholm-SaveManager_Save_1.save.Ab12Cd.old";
    const fs::path kept3 = DataFolder() / ".tarnholm-SaveManager_Save_3.save.Ef34Gh.old";
    const fs::path staged2 = DataFolder() / ".tarnholm-SaveManager_Save_2.save.Q1w2E3.new";
    fs::rename(SlotFile(1), kept1);
    Files::Write(SlotFile(1), package1);
    fs::rename(SlotFile(3), kept3);
    Files::Write(staged2, Run("package 2"));
    const fs::path journal = SaveManager::RestoreJournalFile();
    Files::Write(journal, R"({"Replaced":[{"File":"SaveManager_Save_1.save")");
    ExpectError("云存档读取记录已损坏");

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Launch();
        EXPECT_EQ(Files::Read(SlotFile(1)), package1);
        EXPECT_EQ(Files::Read(fs::path(SlotFile(1)) += ".kept"), old1);
        EXPECT_EQ(Files::Read(SlotFile(3)), old3);
        EXPECT_FALSE(Files::Exists(kept1) || Files::Exists(kept3) || Files::Exists(staged2) || Files::Exists(journal));
        EXPECT_TRUE(Files::Exists(fs::path(journal) += ".damaged"));
    }
    if (UiDriver::IsShown("MessageBoxPanel"))
        Ui.TapText("确认");
    Ui.TapText("继续游戏");
    EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot1"), HasSubstr("旧1"));
    Ui.Tap("SaveReadPanel/Slot3");
    Ui.Tap("SaveReadPanel/Load");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), "old 3");
}

// Removed outside the game: the slot no longer offers a run that cannot be read. One whose name holds what cannot be
// read as a file stays listed, as before.
TEST_F(DamagedFiles, ASlotWhoseFileIsGoneIsTakenOffTheListAndToldOnce)
{
    LaunchAsVeteran();
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot)
        SaveManager::Instance().SaveDataFile(slot, Run(fmt::format("run {}", slot)), fmt::format("标题{}", slot));
    fs::remove(SlotFile(0));
    fs::remove(SlotFile(2));
    fs::remove(SlotFile(3));
    fs::create_directory(SlotFile(3));
    const auto expectListed = [&] {
        Ui.TapText("继续游戏");
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot0"), HasSubstr("空存档"));
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot1"), HasSubstr("标题1"));
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot2"), HasSubstr("空存档"));
        EXPECT_THAT(UiDriver::Text("SaveReadPanel/Slot3"), HasSubstr("标题3"));
        Ui.Tap("SaveReadPanel/Close");
    };

    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"),
                HasSubstr("自动保存、存档2的存档文件已丢失，已从存档列表中移除。"));
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), testing::Not(HasSubstr("存档3")));
    EXPECT_EQ(SaveFailureText(), "");
    Ui.TapText("确认");
    expectListed();
    EXPECT_EQ(Engine::Preferences::GetText(SaveManager::KeySave), R"([null,{"Title":"标题1"},null,{"Title":"标题3"}])");

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << "the player is told once";
    expectListed();
}

// The start tells what it mended in the list, and that the list could not be written: the next start finds the same.
TEST_F(DamagedFiles, AMendedListThatCannotBeWrittenIsToldAsAFailedSaveAtEachStart)
{
    struct Row {
        const char* Name;
        std::function<void()> Damage;
        const char* Told;
    };
    const std::vector<Row> rows = {
        {"a listed slot whose file is gone", [&] { fs::remove(SlotFile(1)); },
         "存档1的存档文件已丢失，已从存档列表中移除。"},
        {"an unlisted run", [&] { Engine::Preferences::SetText(SaveManager::KeySave, "[null,null,null,null]"); },
         "存档列表漏掉了存档1，已按存档中的进度重新列入。"},
    };
    const fs::path preferences = DataFolder() / Engine::Preferences::FileName;
    ExpectError("存档列表保存失败");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        LaunchAsVeteran();
        SaveManager::Instance().SaveDataFile(1, Run("run"), "标题");
        row.Damage();
        const std::string stored = Files::Read(preferences);
        for (const bool isFailing : {true, false}) {
            {
                const Files::FolderSyncs syncs(isFailing ? preferences : fs::path());
                Launch();
            }
            Ui.WaitUntilShown("MessageBoxPanel");
            EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(row.Told));
            if (isFailing) {
                // With its cause: the file that could not be put on disk.
                EXPECT_THAT(SaveFailureText(), testing::StartsWith("存档列表保存失败："));
                EXPECT_THAT(SaveFailureText(), HasSubstr(preferences.string()));
                EXPECT_EQ(Files::Read(preferences), stored);
            } else {
                EXPECT_EQ(SaveFailureText(), "");
            }
        }
        Launch();
        EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
    }
}

TEST_F(DamagedFiles, ADamagedProfileIsToldWithWhereItsCopyLies)
{
    WriteVeteran();
    const std::filesystem::path profile = DataFolder() / "SaveManager_AppSave.config";
    const std::string stored = Files::Read(profile);
    Files::Write(profile, stored.substr(0, stored.size() / 2));

    ExpectError("局外存档损坏");
    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    RunFor(3);
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr("局外存档已损坏"));
    EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr((profile.string() + ".damaged")));
    EXPECT_TRUE(Mode().Info.IsMainUI) << "the tutorial, which the reset profile leads to, waits for the notice";

    Ui.TapText("确认");
    FinishLoading();
    EXPECT_TRUE(Mode().Save->GetIsTutorial());
    EXPECT_EQ(Files::Read(profile.string() + ".damaged"), stored.substr(0, stored.size() / 2));
}

/// A settings or profile file that the game cannot read: what stands in its place, and what the player is told.
struct UnreadableFile {
    const char* Name;
    const char* File;
    const char* Logged;
    const char* Told;
    bool IsPipe;
};

void PrintTo(const UnreadableFile& row, std::ostream* out)
{
    *out << row.Name;
}

class UnreadableFiles : public DamagedFiles, public testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableFiles, AreToldWithWhereTheyAreKept)
{
    LaunchAsVeteran();
    const std::filesystem::path file = DataFolder() / GetParam().File;
    Files::Remove(file);
    if (GetParam().IsPipe)
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    else
        std::filesystem::create_directories(file / "inside");

    ExpectError(GetParam().Logged);
    Launch();
    Ui.WaitUntilShown("MessageBoxPanel");
    const std::string told = UiDriver::AllText("MessageBoxPanel");
    EXPECT_THAT(told, HasSubstr(GetParam().Told));
    const std::filesystem::path kept = file.string() + ".unreadable";
    EXPECT_THAT(told, HasSubstr(kept.string()));
    const auto kind = std::filesystem::symlink_status(kept).type();
    if (GetParam().IsPipe)
        EXPECT_EQ(kind, std::filesystem::file_type::fifo);
    else
        EXPECT_TRUE(std::filesystem::is_directory(kept / "inside"));
    Ui.TapText("确认");
}

INSTANTIATE_TEST_SUITE_P(, UnreadableFiles,
                         testing::Values(UnreadableFile{"PreferencesAsAPipe", "preferences.json",
                                                        "The preferences cannot be read", "设置文件无法读取", true},
                                         UnreadableFile{"PreferencesAsAFolder", "preferences.json",
                                                        "The preferences cannot be read", "设置文件无法读取", false},
                                         UnreadableFile{"ProfileAsAPipe", "SaveManager_AppSave.config",
                                                        "局外存档无法读取", "局外存档无法读取", true},
                                         UnreadableFile{"ProfileAsAFolder", "SaveManager_AppSave.config",
                                                        "局外存档无法读取", "局外存档无法读取", false}),
                         [](const testing::TestParamInfo<UnreadableFile>& row) { return std::string(row.param.Name); });

/// The highest that the process's resident memory rises from here on, over what it holds now.
class MemoryRise {
public:
    MemoryRise()
    {
        // Forget the highest mark of earlier tests in this process.
        std::ofstream("/proc/self/clear_refs") << "5";
        _start = Usage().ru_maxrss;
    }
    long Megabytes() const { return (Usage().ru_maxrss - _start) / 1024; }

private:
    static rusage Usage()
    {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage;
    }

    long _start = 0;
};

/// The text with one more member, a list of zeros that brings it to about that many bytes: a tree of them would cost
/// fifty times as much.
std::string Padded(const std::string& text, std::size_t bytes)
{
    std::string padded = text.substr(0, text.rfind('}')) + R"(,"Pad":[0)";
    while (padded.size() + 4 < bytes)
        padded += ",0";
    return padded + "]}";
}

/// A file of the game's padded to just under the old cap of all stored files, and what the player meets.
struct PaddedFile {
    const char* Name;
    std::vector<std::string> Files;
    /// Also cut the preferences short, so that the slots are read for their titles at start.
    bool IsListLost;
    /// Tried on 读取 of slot 1; else met at start, with a notice.
    bool IsLoaded;
    const char* Logged;
    const char* Told;
};

void PrintTo(const PaddedFile& row, std::ostream* out)
{
    *out << row.Name;
}

class PaddedFiles : public DamagedFiles, public testing::WithParamInterface<PaddedFile> {};

TEST_P(PaddedFiles, AreRefusedAsDamagedWithoutTheMemoryThatTheirTreeWouldTake)
{
    const PaddedFile& row = GetParam();
    LaunchAsVeteran();
    for (int slot = 0; slot < SaveManager::SlotCount; ++slot)
        SaveManager::Instance().SaveDataFile(slot, Run(fmt::format("run {}", slot)), "标题");
    const std::size_t oldCap = std::size_t{16} << 20;
    std::map<std::string, std::string> stored;
    for (const std::string& name : row.Files) {
        stored[name] = Padded(Files::Read(DataFolder() / name), oldCap - 4096);
        Files::Write(DataFolder() / name, stored[name]);
    }
    if (row.IsListLost) {
        const std::string preferences = Files::Read(DataFolder() / "preferences.json");
        Files::Write(DataFolder() / "preferences.json", preferences.substr(0, preferences.size() / 2));
    }

    ExpectError(row.Logged);
    const MemoryRise memory;
    Launch();
    if (row.IsLoaded) {
        Ui.TapText("继续游戏");
        Ui.Tap("SaveReadPanel/Slot1");
        Ui.Tap("SaveReadPanel/Load");
        EXPECT_TRUE(RunUntil([&] { return ToastText() == row.Told; }, 5));
        EXPECT_TRUE(Mode().Info.IsMainUI);
    } else {
        Ui.WaitUntilShown("MessageBoxPanel");
        EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), HasSubstr(row.Told));
        Ui.TapText("确认");
    }
    EXPECT_LT(memory.Megabytes(), 150);
    // A slot stays where it is; the preferences and the profile are set aside.
    for (const auto& [name, text] : stored) {
        const std::filesystem::path file = DataFolder() / name;
        EXPECT_EQ(Files::Read(name.ends_with(".save") ? file : std::filesystem::path(file) += ".damaged"), text)
            << name;
    }
    if (row.IsListLost)
        EXPECT_EQ(std::ranges::count_if(SaveManager::Instance().Saves, [](const auto& slot) { return !slot; }),
                  SaveManager::SlotCount);
}

TEST_F(DamagedFiles, PreferencesThatTheGameDoesNotKeepAreNotWrittenBack)
{
    LaunchAsVeteran();
    const std::string account = Engine::Preferences::GetText("LocalAccountId");
    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    DataNode padded = DataNode::ParseJson(Padded(Files::Read(preferences), Engine::Preferences::FileLimit / 2));
    padded.Set("PadText", DataNode::FromText(std::string(Engine::Preferences::FileLimit / 4, '0')));
    padded.Set("[WuJin]local", DataNode::FromInteger(12));
    Files::Write(preferences, padded.ToJson());

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
    BeginNewRun();
    Mode().AutoSaveData();
    const std::string written = Files::Read(preferences);
    EXPECT_THAT(written, testing::Not(HasSubstr("Pad")));
    EXPECT_THAT(written, HasSubstr(R"("[WuJin]local":12)"));
    EXPECT_THAT(written, HasSubstr(account));
    EXPECT_LT(written.size(), 1024);
}

INSTANTIATE_TEST_SUITE_P(
    , PaddedFiles,
    testing::Values(
        PaddedFile{"SlotOnLoad", {"SaveManager_Save_1.save"}, false, true, "longer than", "存档已损坏，无法读取"},
        PaddedFile{
            "PreferencesAtStart", {"preferences.json"}, false, false, "The preferences are damaged", "设置文件已损坏"},
        PaddedFile{"ProfileAtStart", {"SaveManager_AppSave.config"}, false, false, "局外存档损坏", "局外存档已损坏"},
        PaddedFile{"FourSlotsBesideACutOffList",
                   {"SaveManager_Save_0.save", "SaveManager_Save_1.save", "SaveManager_Save_2.save",
                    "SaveManager_Save_3.save"},
                   true,
                   false,
                   "The preferences are damaged",
                   "设置文件已损坏"}),
    [](const testing::TestParamInfo<PaddedFile>& row) { return std::string(row.param.Name); });

} // namespace

namespace {

namespace fs = std::filesystem;

/// What may lie, left by a kill, another program or a hand, at a name where the game puts a file before it takes the
/// place of the old one.
struct StrayEntry {
    const char* Name;
    std::function<void(const fs::path& at, const fs::path& otherSlot)> Make;
    /// A regular file is what a write cut short leaves, and goes at the next launch; anything else is not the game's.
    bool IsLeftover;
};

void PrintTo(const StrayEntry& row, std::ostream* out)
{
    *out << row.Name;
}

/// Each entry in the folder and below it, with its kind and its bytes or where it leads; links are not followed.
std::map<std::string, std::string> Survey(const fs::path& folder)
{
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        switch (entry.symlink_status().type()) {
        case fs::file_type::regular:
            found[name] = fmt::format("file {:x}", std::hash<std::string>()(Files::Read(entry.path())));
            break;
        case fs::file_type::symlink:
            found[name] = "link " + fs::read_symlink(entry.path()).string();
            break;
        case fs::file_type::fifo:
            found[name] = "pipe";
            break;
        case fs::file_type::directory:
            found[name] = "folder";
            break;
        default:
            found[name] = "other";
        }
    }
    return found;
}

/// Holds each pipe open for reading, so that a write which opens one goes on and fails the test rather than waiting
/// for good; answers the bytes that reached them.
class PipeReaders {
public:
    explicit PipeReaders(const std::vector<fs::path>& pipes)
    {
        for (const fs::path& pipe : pipes)
            _ends.push_back(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }
    ~PipeReaders()
    {
        for (const int end : _ends)
            ::close(end);
    }
    PipeReaders(const PipeReaders&) = delete;
    PipeReaders& operator=(const PipeReaders&) = delete;

    std::string Received() const
    {
        std::string bytes;
        char buffer[4096];
        for (const int end : _ends) {
            for (ssize_t count; (count = ::read(end, buffer, sizeof(buffer))) > 0;)
                bytes.append(buffer, static_cast<std::size_t>(count));
        }
        return bytes;
    }

private:
    std::vector<int> _ends;
};

class StrayEntries : public DamagedFiles, public testing::WithParamInterface<StrayEntry> {};

TEST_P(StrayEntries, AreNeverWrittenThroughNorStopASave)
{
    LaunchAsVeteran();
    for (int slot = 0; slot <= 2; ++slot)
        SaveManager::Instance().SaveDataFile(slot, Run(fmt::format("run {}", slot)), fmt::format("旧存档{}", slot));
    const fs::path profile = DataFolder() / "SaveManager_AppSave.config";
    const fs::path preferences = DataFolder() / "preferences.json";
    // The first names that each write tries beside each file that the launch, the settings, a save into slot 1 and
    // the automatic save write.
    const Files::RepeatedNames names(7);
    std::vector<fs::path> strays;
    for (const std::string& part : names.FirstParts(3))
        for (const fs::path& file : {SlotFile(0), SlotFile(1), preferences, profile, DataFolder() / "can-write"})
            for (const char* mark : {"new", "old"})
                strays.push_back(DataFolder() /
                                 fmt::format(".tarnholm-{}.{}.{}", file.filename().string(), part, mark));
    for (const fs::path& stray : strays)
        GetParam().Make(stray, SlotFile(2));
    std::vector<fs::path> pipes;
    std::copy_if(strays.begin(), strays.end(), std::back_inserter(pipes),
                 [](const fs::path& stray) { return fs::is_fifo(fs::symlink_status(stray)); });
    const PipeReaders readers(pipes);
    // Named as people name their copies, or nearly as the game names its own: the player's, which stay.
    std::vector<std::string> own = {"notes.old",
                                    "photo.png.new",
                                    "SaveManager_Save_9.save.new2",
                                    "SaveManager_Save_1.save.old",
                                    "preferences.json.old",
                                    "SaveManager_AppSave.config.new7",
                                    "SaveManager_Save_1.save.new",
                                    ".tarnholm-SaveManager_Save_1.save.new",
                                    ".tarnholm-SaveManager_Save_1.save.abc12.new",
                                    ".tarnholm-SaveManager_Save_1.save.abc123.new2",
                                    ".tarnholm-notes.txt.abc123.new",
                                    "tarnholm-SaveManager_Save_1.save.abc123.old"};
    for (int number = 2; number <= 100; ++number)
        own.push_back(fmt::format("SaveManager_Save_1.save.new{}", number));
    for (const std::string& name : own)
        Files::Write(DataFolder() / name, name);
    std::map<std::string, std::string> expected = Survey(DataFolder());
    for (const fs::path& written : {SlotFile(0), SlotFile(1), preferences, profile})
        expected.erase(written.filename().string());
    if (GetParam().IsLeftover)
        for (const fs::path& stray : strays)
            expected.erase(stray.filename().string());

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    Ui.TapText("设置");
    Ui.Drag("Music/Slider", "Music/Icon");
    Ui.Tap("SettingOutsiderPanel/Close");
    EXPECT_EQ(StoredProfile().BgmVolume, 0);

    BeginNewRun();
    const std::string run = Mode().Save->GetId();
    Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting);
    Ui.Tap("SettingPanel/Save");
    Ui.Tap("SaveSetPanel/Slot1");
    Ui.Tap("SaveSetPanel/Save");
    EXPECT_EQ(ToastText(), "保存成功");
    Ui.Tap("SettingPanel/Close");
    Mode().Save->SetAutoSave(-1);
    Ui.WaitFor([&] { return Mode().Save->GetAutoSave() >= 0; });
    RunFor(1);
    EXPECT_NE(ToastText(), "自动保存失败");

    for (int slot = 0; slot <= 1; ++slot) {
        Game::Save::GameModeDefaultSave stored;
        stored.ReadJson(Files::Read(SlotFile(slot)));
        EXPECT_EQ(stored.GetId(), run) << "slot " << slot;
    }

    Launch();
    const SaveManager& slots = SaveManager::Instance();
    ASSERT_TRUE(slots.Saves[1] && slots.Saves[2]);
    EXPECT_NE(slots.Saves[1]->Title, "旧存档1");
    EXPECT_EQ(slots.Saves[2]->Title, "旧存档2");
    EXPECT_EQ(StoredProfile().BgmVolume, 0);
    std::map<std::string, std::string> found = Survey(DataFolder());
    for (const fs::path& written : {SlotFile(0), SlotFile(1), preferences, profile})
        found.erase(written.filename().string());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(readers.Received(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , StrayEntries,
    testing::Values(
        StrayEntry{"Pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
                   false},
        StrayEntry{"LinkToAnotherSlot", [](const fs::path& at, const fs::path& slot) { fs::create_symlink(slot, at); },
                   false},
        StrayEntry{"LinkToTheNullDevice",
                   [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); }, false},
        StrayEntry{"Folder",
                   [](const fs::path& at, const fs::path&) { Files::Write(at / "kept", "what a folder holds"); },
                   false},
        StrayEntry{"SecondNameOfAnotherSlot",
                   [](const fs::path& at, const fs::path& slot) { fs::create_hard_link(slot, at); }, true}),
    [](const testing::TestParamInfo<StrayEntry>& row) { return std::string(row.param.Name); });

} // namespace
