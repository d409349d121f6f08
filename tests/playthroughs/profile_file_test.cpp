#include "config/config_manager.h"
#include "engine/core/data_node.h"
#include "engine/storage/files.h"
#include "services/profile_ranges.h"
#include "services/save_manager.h"
#include "support/game/menu_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

namespace Files = Engine::Files;
using Engine::DataNode;

/// The profile on disk from one start to the next: what the game takes, what it refuses, and what it writes.
class ProfileFile : public MenuFixture {
protected:
    std::filesystem::path File() const { return DataFolder() / "SaveManager_AppSave.config"; }

    /// The veteran's profile with these members in place of its own.
    std::string Veteran(std::initializer_list<std::pair<const char*, std::string>> members) const
    {
        WriteVeteran();
        DataNode profile = DataNode::ParseJson(Files::Read(File()));
        for (const auto& [name, json] : members)
            profile.Set(name, DataNode::ParseJson(json));
        return profile.ToJson();
    }

    /// Starts on that text, which is set aside and told of, and leaves the player at the menu of a new profile.
    void ExpectResetAtStart(const std::string& text)
    {
        Files::Write(File(), text);
        ExpectError("局外存档损坏");
        Launch();
        Ui.WaitUntilShown("MessageBoxPanel");
        const std::string told = UiDriver::AllText("MessageBoxPanel");
        EXPECT_THAT(told, HasSubstr("局外存档已损坏，功勋、荣誉、研究、成就和新手教程进度已重置"));
        EXPECT_THAT(told, HasSubstr(File().string() + ".damaged"));
        EXPECT_EQ(Files::Read(File().string() + ".damaged"), text);
        EXPECT_EQ(Purse(), std::pair(5, 10));
        EXPECT_FALSE(Profile().GetIsTutorialSuccess());
    }

    /// Starts again on the new profile: the damage is not told a second time. A new profile may lead into the
    /// tutorial, whose own dialogs are no notice of damage.
    void ExpectSilentStart()
    {
        Launch();
        EXPECT_TRUE(Profile().DamagedCopy.empty());
        if (UiDriver::IsShown("MessageBoxPanel"))
            EXPECT_THAT(UiDriver::AllText("MessageBoxPanel"), testing::Not(HasSubstr("局外存档")))
                << "the player is told once";
    }

    static std::string Node(std::string_view key) { return fmt::format("TechOutsiderItem[{}]", key); }

    /// Gives the run up from its settings, at that many waves beaten, and takes the doubled rewards.
    void SettleAt(int waves)
    {
        Mode().Save->SetLevelIndex(waves);
        Ui.Tap(*UI::GetUI<UI::Panels::GameModeDefaultPanel>().BtnSetting);
        Ui.TapText("放弃本局并结算");
        Ui.TapText("确认结算");
        RunFor(1);
        Ui.TapText("领取双倍奖励");
        Ui.WaitUntilShown("MainPanel");
        RunFor(1);
        Ui.WaitUntilHidden("GameLoadingPanel", 30);
    }

    void TakeEveryReward()
    {
        Ui.TapText("成就");
        while (UiDriver::IsShown("AchievementPanel/Reward"))
            Ui.Tap("AchievementPanel/Reward");
        Ui.Tap("AchievementPanel/Close");
    }
};

// A file met in the field: 43 thousand numbers in the list of research, just within the cap. Taken as texts, they
// were written back longer than the cap, and the start after that lost the player's progress.
TEST_F(ProfileFile, NumbersInTheListOfResearchAreDamageAtStartAndTheFileIsKept)
{
    std::string text = Veteran({{"TechOutsiders", "[]"}});
    std::string numbers = "1e308";
    while (text.size() + numbers.size() + 6 <= 262082)
        numbers += ",1e308";
    text.insert(text.find(R"("TechOutsiders":[)") + 17, numbers);
    ASSERT_LE(text.size(), SaveManager::ProfileFileLimit);
    ASSERT_GT(std::ranges::count(numbers, ','), 43000);

    ExpectResetAtStart(text);
    Ui.TapText("确认");
}

/// A profile that no play writes, and the member that gives it away.
struct Impossible {
    const char* Name;
    const char* Member;
    const char* Json;
};

void PrintTo(const Impossible& row, std::ostream* out)
{
    *out << row.Name;
}

class ImpossibleProfiles : public ProfileFile, public testing::WithParamInterface<Impossible> {};

TEST_P(ImpossibleProfiles, AreDamageAtStartAndAreKept)
{
    ExpectResetAtStart(Veteran({{GetParam().Member, GetParam().Json}}));
    EXPECT_TRUE(WasLogged(GetParam().Member));
    Ui.TapText("确认");
    ExpectSilentStart();
}

INSTANTIATE_TEST_SUITE_P(
    , ImpossibleProfiles,
    testing::Values(Impossible{"ANumberForAText", "UpdateVersion", "1"},
                    Impossible{"AResearchThatNoTableHas", "TechOutsiders", R"(["没有的研究"])"},
                    Impossible{"TheSameResearchTwice", "TechOutsiders", R"(["援军","市场","援军"])"},
                    Impossible{"TheSameAchievementTwice", "Achievements", R"(["01_初出茅庐","01_初出茅庐"])"},
                    Impossible{"TheSameRewardTwice", "AchievementReceives", R"(["01_初出茅庐","01_初出茅庐"])"},
                    Impossible{"ASkinThatNoTableHas", "StrengthenSkins", R"(["金色城墙"])"},
                    Impossible{"ADebt", "Resource", R"({"GongXun":-1,"RongYu":10})"},
                    Impossible{"ACurrencyThatNoTableHas", "Resource", R"({"GongXun":5,"Diamond":10})"},
                    Impossible{"MoreWavesThanTheGroupHas", "BestRongYuLevel", R"({"D1":9})"},
                    Impossible{"ABestOfAGroupThatNoTableHas", "BestRongYuLevel", R"({"D9":1})"},
                    Impossible{"AWinOfAGroupThatNoTableHas", "UniqueIds", R"(["LevelSuccess_D9"])"},
                    Impossible{"AWeightNoChooserGives", "BuildAllocInts", R"({"101":0,"102":1})"},
                    Impossible{"SixGiftsLeftInADay", "MeiRiLiBao", R"("2024_5_1/6")"},
                    Impossible{"AVolumeAboveFull", "BgmVolume", "1.5"},
                    Impossible{"NullForTheTutorial", "IsTutorialSuccess", "null"},
                    Impossible{"ARunSettledTwice", "SettledRuns", R"(["a8Zq0c","a8Zq0c"])"}),
    [](const testing::TestParamInfo<Impossible>& row) { return std::string(row.param.Name); });

// Only a first start finds no profile, and says nothing. A file that holds no record, or a record of none of the
// profile's members, was emptied by a failing disk or another program, and the progress in it is gone: the player hears
// of it once, the file is kept, and the purse is a new profile's.
TEST_F(ProfileFile, AnEmptyProfileIsDamageAtStartAndIsKept)
{
    for (const char* text : {"", "null", " \n", "{}", R"({"Gold":5})"}) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        ExpectResetAtStart(text);
        Ui.TapText("确认");
        ExpectSilentStart();
        Files::Remove(File().string() + ".damaged");
    }
    Files::Remove(File());
    ExpectSilentStart();
    EXPECT_EQ(Purse(), std::pair(5, 10));
}

/// A key that the profile states twice, put after the first text of the veteran's profile that the row names. The game
/// writes each key once, and which of the two another program meant is unknown.
struct Repeated {
    const char* Name;
    const char* After;
    const char* Member;
    const char* Key;
};

void PrintTo(const Repeated& row, std::ostream* out)
{
    *out << row.Name;
}

class RepeatedProfiles : public ProfileFile, public testing::WithParamInterface<Repeated> {};

TEST_P(RepeatedProfiles, AreDamageAtStartAndAreKept)
{
    std::string text = Veteran({});
    const std::size_t at = text.find(GetParam().After);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + std::string_view(GetParam().After).size(), GetParam().Member);
    ExpectResetAtStart(text);
    EXPECT_TRUE(WasLogged(fmt::format("states {} more than once", GetParam().Key)));
    Ui.TapText("确认");
}

INSTANTIATE_TEST_SUITE_P(
    , RepeatedProfiles,
    testing::Values(Repeated{"TheCurrenciesTwice", "{", R"("Resource":{"GongXun":99999,"RongYu":99999},)", "Resource"},
                    Repeated{"ACurrencyTwice", R"("Resource":{)", R"("GongXun":99999,)", "GongXun"},
                    Repeated{"TheTutorialTwice", R"("IsTutorialSuccess":true)", R"(,"IsTutorialSuccess":false)",
                             "IsTutorialSuccess"},
                    Repeated{"AKeyTwiceInAMemberOfALaterVersion", "{", R"("FromALaterVersion":[{"a":1,"a":2}],)", "a"}),
    [](const testing::TestParamInfo<Repeated>& row) { return std::string(row.param.Name); });

// The far ends of what play reaches, nulls, and a member of a later version: all are taken as they stand.
TEST_F(ProfileFile, TheFarEndsOfPlayAreTaken)
{
    LaunchAsVeteran();
    const cfg::Tables& tables = Manager::GameTables();
    DataNode techs(DataNode::Kind::List);
    for (const auto& row : tables.TBTechsOutsider.DataList)
        techs.Append(DataNode::FromText(row.Key));
    DataNode achievements(DataNode::Kind::List);
    for (const auto& row : tables.TBAchievementInfo.DataList)
        achievements.Append(DataNode::FromText(row.Key));
    DataNode skins(DataNode::Kind::List);
    for (const auto& row : tables.TBStrengthenSkin.DataList)
        skins.Append(DataNode::FromText(row.Key));
    const std::string text = Veteran({{"BgmVolume", "0"},
                                      {"SfxVolume", "1"},
                                      {"TechOutsiders", techs.ToJson()},
                                      {"Resource", R"({"GongXun":2147483647,"RongYu":0,"Wood":100})"},
                                      {"BestRongYuLevel", R"({"D1":8,"D5":100000})"},
                                      {"BuildAllocInts", R"({"101":1,"102":2})"},
                                      {"TechDisableds", techs.ToJson()},
                                      {"MeiRiLiBao", R"("2024_12_31/0")"},
                                      {"Achievements", achievements.ToJson()},
                                      {"AchievementReceives", achievements.ToJson()},
                                      {"XnToggle", "null"},
                                      {"IsShowTouGu", "null"},
                                      {"StrengthenSkins", skins.ToJson()},
                                      {"FromALaterVersion", R"([1e308,{"a":null}])"}});
    Files::Write(File(), text);
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    EXPECT_EQ(Purse(), std::pair(2147483647, 0));
    EXPECT_EQ(Profile().GetTechOutsiders().size(), Manager::GameTables().TBTechsOutsider.DataList.size());
    EXPECT_EQ(Profile().GetBestRongYuLevel().GetOr("D5"), 100000);
    EXPECT_TRUE(Profile().TrySave());
    EXPECT_NO_THROW(ProfileRanges::Read(Files::Read(File())));
}

// Builds before settled runs were noted wrote no such member: the profile is taken without a word, purse and all.
TEST_F(ProfileFile, AProfileWithoutSettledRunsIsTaken)
{
    DataNode profile = DataNode::ParseJson(Veteran({{"Resource", R"({"GongXun":7,"RongYu":9})"}}));
    std::erase_if(profile.Items(), [](const DataNode& member) { return member.Key() == "SettledRuns"; });
    ASSERT_EQ(profile.ToJson().find("SettledRuns"), std::string::npos);
    Files::Write(File(), profile.ToJson());
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    EXPECT_EQ(Purse(), std::pair(7, 9));
}

// Earlier builds wrote the achievements under their names before they were numbered, and one that has since been
// replaced: such a profile keeps the player's progress, and is written back as it was.
TEST_F(ProfileFile, AchievementsOfEarlierBuildsAreTaken)
{
    const std::string text =
        Veteran({{"Achievements", R"(["初出茅庐","沃野千里","箭无虚发","六畜兴旺","01_初出茅庐"])"},
                 {"AchievementReceives", R"(["初出茅庐","箭无虚发"])"}});
    Files::Write(File(), text);
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    EXPECT_TRUE(Profile().GetIsTutorialSuccess());
    EXPECT_THAT(Profile().GetAchievementReceives(), testing::ElementsAre("初出茅庐", "箭无虚发"));
    EXPECT_TRUE(Profile().TrySave());
    EXPECT_NO_THROW(ProfileRanges::Read(Files::Read(File())));
}

/// A profile in memory that the next start would refuse: how it came there does not matter.
struct Unwritable {
    const char* Name;
    std::function<void(AppSaveManager&)> Change;
};

void PrintTo(const Unwritable& row, std::ostream* out)
{
    *out << row.Name;
}

class UnwritableProfiles : public ProfileFile, public testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableProfiles, AreNotWrittenOverTheFileAndAreTold)
{
    LaunchAsVeteran();
    const std::string stored = Files::Read(File());
    GetParam().Change(Profile());
    ExpectError("局外存档下次无法读取");
    Ui.TapText("设置");
    Ui.Tap("SettingOutsiderPanel/Close");
    EXPECT_EQ(SaveFailureText(), "保存失败：局外存档中有下次启动无法读取的内容，本次没有写入，原来的局外存档保留");
    EXPECT_EQ(Files::Read(File()), stored);

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    EXPECT_TRUE(Profile().GetIsTutorialSuccess());
}

INSTANTIATE_TEST_SUITE_P(, UnwritableProfiles,
                         testing::Values(Unwritable{"LongerThanTheCap",
                                                    [](AppSaveManager& profile) {
                                                        profile.Data.UpdateVersion =
                                                            std::string(SaveManager::ProfileFileLimit, '9');
                                                    }},
                                         Unwritable{"WithAResearchThatNoTableHas",
                                                    [](AppSaveManager& profile) {
                                                        profile.GetTechOutsiders().push_back("没有的研究");
                                                    }}),
                         [](const testing::TestParamInfo<Unwritable>& row) { return std::string(row.param.Name); });

// Every screen and ending that writes the profile, each to the far end of what it can write: every write lands, and
// the next start takes the file without a word.
TEST_F(ProfileFile, WhatEveryWriterWritesIsTakenAtTheNextStart)
{
    LaunchAsVeteran();
    const cfg::Tables& tables = Manager::GameTables();
    // What many settlements pay.
    Profile().AddResource("GongXun", 100000);
    Profile().AddResource("RongYu", 100000);

    Ui.TapText("研究");
    for (const auto& row : tables.TBTechsOutsider.DataList)
        Ui.Tap(Node(row.Key) + "/研究");
    Ui.Tap("TechsOutsiderPanel/Reset");
    Ui.Tap("MessageBoxPanel/Line1/Button");
    for (const auto& row : tables.TBTechsOutsider.DataList) {
        if (UiDriver::IsShown(Node(row.Key) + "/研究"))
            Ui.Tap(Node(row.Key) + "/研究");
    }
    EXPECT_EQ(UiDriver::Text("TechsOutsiderPanel/Progress"), "研究总进度: 100%");
    Ui.Tap("TechsOutsiderPanel/close");

    Ui.TapText("皮肤");
    for (std::size_t skin = 0; skin < tables.TBStrengthenSkin.DataList.size(); ++skin)
        Ui.Tap("StrengthenSkinItem/Buy");
    EXPECT_FALSE(UiDriver::IsShown("StrengthenSkinItem/Buy"));
    Ui.Tap("StrengthenSkinPanel/Close");

    for (int claim = 0; claim < AppSaveManager::GiftsPerDay; ++claim) {
        Ui.Tap("DailyGift/Claim");
        Ui.TapText("确认");
    }
    Ui.TapText("设置");
    Ui.Drag("Music/Slider", "Music/Icon");
    Ui.Tap("SettingOutsiderPanel/Close");
    RunFor(1);
    TakeEveryReward();

    // Every wave of the first group beaten, with the priorities kept for later runs; then an endless run far in.
    Ui.TapText("开始游戏");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    Ui.Tap("GameModeDefaultPanel/FenPei");
    Ui.TapText("切换");
    Ui.TapText("全局保存");
    SettleAt(8);
    Profile().AddUniqueId("LevelSuccess_D4");
    Ui.TapText("开始游戏");
    Ui.TapText("无尽");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    ASSERT_EQ(Mode().Info.Level, "D5");
    SettleAt(5000);
    RunFor(1);
    TakeEveryReward();

    const std::string written = Files::Read(File());
    EXPECT_NO_THROW(ProfileRanges::Read(written));
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel")) << UiDriver::AllText("MessageBoxPanel");
    EXPECT_EQ(Files::Read(File()), written);
    EXPECT_EQ(Profile().GetTechOutsiders().size(), Manager::GameTables().TBTechsOutsider.DataList.size());
    EXPECT_EQ(Profile().GetStrengthenSkins().size(), Manager::GameTables().TBStrengthenSkin.DataList.size());
    EXPECT_EQ(Profile().GetBestRongYuLevel().GetOr("D1"), 8);
    EXPECT_EQ(Profile().GetBestRongYuLevel().GetOr("D5"), 5000);
    EXPECT_THAT(Profile().GetUniqueIds(), testing::Contains("LevelSuccess_D1"));
    EXPECT_EQ(Profile().GetBuildAllocInts().size(), AppSaveManager::Instance().GetBuildAllocBuilds().size() + 2);
    EXPECT_EQ(Profile().GetBgmVolume(), 0);
}

} // namespace
