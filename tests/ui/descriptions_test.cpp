/*
 * Tests the expansion of description texts, from the bare string helpers up to whole tables of the
 * game. `ExpectFinished` is the common check: it parses a finished text as markup and looks for
 * leftovers and dead references, and the table tests run it over their rows. The later tests feed
 * single tokens to the functions of `DesTools`, with triggers, effects or neighbouring buildings
 * set up first, because the same token gives different text depending on what is there. Some run
 * without a game to pin down the fallbacks.
 */
#include "config/config_manager.h"
#include "engine/core/errors.h"
#include "engine/core/regex.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/markup.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_tools.h"
#include "game/triggers/trigger_factory.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "services/app_save_manager.h"
#include "support/game/game_fixture.h"
#include "ui/descriptions/chinese_number_converter.h"
#include "ui/descriptions/des_tools.h"
#include "ui/descriptions/descriptions.h"
#include "ui/descriptions/string_tool.h"

#include <gmock/gmock.h>

namespace {

using namespace Tools::DesTools;
using Manager::GameTables;
using testing::HasSubstr;
using testing::StartsWith;
using Velmor::Tools::StringTool::ReplaceAnyFormat;
namespace Descriptions = UI::Descriptions;

TEST(StringToolTest, ReplacesEachPairInOneScan)
{
    // Puts the inner text in round brackets, so the results show exactly what was passed on.
    const auto mark = [](std::string_view inner) { return "(" + std::string(inner) + ")"; };
    // Inner text is trimmed and may be empty. It runs from the first opening mark to the nearest
    // closing one, so "[T:a[b]c]" passes on "a[b" and leaves "c]" behind. An opening mark without
    // a closing one stays as it is.
    const std::pair<const char*, const char*> cases[]{
        {"a[T: x ]b[T:]", "a(x)b()"},
        {"[T:a[b]c]", "(a[b)c]"},
        {"[T:[T:x]]", "([T:x)]"},
        {"open [T:x", "open [T:x"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReplaceAnyFormat(text, mark, {"[T:", "]"}), expected);

    // Inner text may not hold the first character of the closing mark: the "-" after "a" is not
    // followed by ">", so that match is given up and the scan goes on to "<c->".
    EXPECT_EQ(ReplaceAnyFormat("<a-b-> <c->", mark, {"<", "->"}), "<a-b-> (c)");
    // Pairs are handled one after the other, so the second sees what the first has made: "{(x)}"
    // becomes "((x))".
    EXPECT_EQ(ReplaceAnyFormat("{[x]}", mark, {"[", "]", "{", "}"}), "((x))");
    // Marks must come in pairs, even when the text is empty.
    EXPECT_THROW(ReplaceAnyFormat("", mark, {"["}), Engine::ArgumentError);
    EXPECT_EQ(Velmor::Tools::StringTool::ToDesStart("a\r\n b\v\f<br>"), "a b<br>");
}

TEST(ChineseNumberTest, WritesGroupsAndZeros)
{
    // The 一 before 十 is dropped where ten opens a group of four digits, as in 15 and 10015, but
    // kept in 110 and 1010. A run of zeros is written as a single 零, even across the empty group
    // of 100001000. `INT_MIN` has no positive counterpart in an int, so a plain negation would
    // overflow.
    const std::pair<int, const char*> cases[]{
        {0, "零"},
        {10, "十"},
        {15, "十五"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1005, "一千零五"},
        {1010, "一千零一十"},
        {10000, "一万"},
        {10015, "一万零十五"},
        {100001, "十万零一"},
        {100001000, "一亿零一千"},
        {-10, "负十"},
        {INT_MIN, "负二十一亿四千七百四十八万三千六百四十八"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Tools::ChineseNumberConverter::ConvertToChinese(number), text);
}

class DescriptionsTest : public GameFixture {
protected:
    /// No token and no unknown tag is left, and every inline sprite and link leads somewhere.
    static void ExpectFinished(const std::string& text, const std::string& row)
    {
        SCOPED_TRACE(row + ": " + text);
        const Engine::MarkedText marked = Engine::ParseMarkup(text);
        std::string asciiShown;
        // Characters beyond ASCII become spaces, so each gives one char and none can be taken for
        // a bracket.
        for (const Engine::MarkedCharacter& character : marked.Characters)
            asciiShown += character.Code < 128 ? static_cast<char>(character.Code) : ' ';
        // Tags that the parser knows are no longer among the characters, so a "<" before a letter
        // or slash is a tag it did not take. A "<" before a digit is let through as ordinary text.
        EXPECT_FALSE(Engine::Regex(R"([\[\]{}]|<[/a-z])").IsMatch(asciiShown));
        for (const std::string& name : marked.Sprites)
            EXPECT_TRUE(Engine::FindSprite("Icon/" + name)) << name;
        for (const std::string& id : marked.Links) {
            // A link id is a kind and a key, such as "P_TECH:养鸡场". An id without a key makes
            // `at(1)` throw, which fails the test as well.
            const auto parts = Engine::Split(id, ":");
            const auto& tables = GameTables();
            EXPECT_TRUE((parts[0] == "P_BUILD" && tables.TBBuild.GetOrDefault(parts.at(1))) ||
                        (parts[0] == "P_FOOD" && tables.TBShiWuValues.GetOrDefault(parts.at(1))) ||
                        (parts[0] == "P_TECH" && tables.TBTechs.GetOrDefault(parts.at(1))))
                << id;
        }
    }

    static void ExpectBuildingsFinished()
    {
        for (const auto& row : GameTables().TBBuild.DataList) {
            ExpectFinished(Descriptions::Of(row), row.Name);
            if (!row.IsBlock)
                continue;
            // The same cell serves for each block in turn, so the building has to be removed
            // before the next is placed.
            GBuildBlockAchieve& building = Place(row.Key, {2, 3});
            ExpectFinished(Descriptions::LeftText(building), row.Name);
            ExpectFinished(Descriptions::RightText(building), row.Name);
            Mode().RemoveBuild(building);
        }
    }

    static void Research(std::string_view key) { Mode().OnSaveTechAndUpdate(GameTables().TBTechs[key]); }
};

TEST_F(DescriptionsTest, EveryTextOfTheTablesExpandsInEveryCountry)
{
    for (const std::string_view country : CountryHelper::AllCountries) {
        SCOPED_TRACE(country);
        StartGame(std::string(country));
        for (const auto& tech : GameTables().TBTechs.DataList) {
            // An empty text would pass `ExpectFinished`, so it is ruled out here.
            EXPECT_NE(Descriptions::Of(tech), "") << tech.Key;
            ExpectFinished(Descriptions::Of(tech) + Descriptions::Prerequisites(tech) + Descriptions::Successors(tech),
                           tech.Key);
        }
        for (const auto& card : GameTables().TBMSkillCard.DataList)
            ExpectFinished(Descriptions::Of(card), card.Key);
        ExpectBuildingsFinished();

        // Buildings are checked again with all technologies researched, because effect and
        // technology tokens expand to nothing until then.
        for (const auto& tech : GameTables().TBTechs.DataList)
            Research(tech.Key);
        ExpectBuildingsFinished();
    }
}

TEST_F(DescriptionsTest, TextsThatAreShownAsTheyStandHoldNoTokens)
{
    // These texts get no expansion, so the raw column itself must already be finished.
    const auto check = [](const auto& table) {
        for (const auto& row : table.DataList)
            ExpectFinished(row.Des, row.Name);
    };
    check(GameTables().TBTechsOutsider);
    check(GameTables().TBAchievementInfo);
    check(GameTables().TBStrengthenSkin);
    check(GameTables().TBGameDifficultys);
    check(GameTables().TBBeginnerTutorial);
    for (const auto& sheet : GameTables().TBBeginnerTutorial.DataList)
        ExpectFinished(sheet.SuccessDes, sheet.Name);
}

TEST_F(DescriptionsTest, TriggerTokensReadTheParametersAndRefuseWhatIsNotThere)
{
    StartGame();
    // Names and parameters are matched by position: the first trigger gets "122", the second the
    // list.
    const TriggerList triggers =
        TriggerFactory::GetTrigger({"G_S_B", "G_S_BNB_Square_A"}, {"122", "151;121;ChanChuXiaoLv:40"});
    EXPECT_THAT(GetTriggerDes(triggers, "[TGetDes: 0 ]"), HasSubstr("养鸡场"));
    // The first number picks the trigger, the others go down into its parameters: 1,2 leads to
    // "ChanChuXiaoLv:40" and the final 1 to the 40 after the colon.
    EXPECT_EQ(GetTriggerDes(triggers, "[TGet2DValues:0,0,0]/[TGet3DValues:1,2,0,1][TMethod:0,None]"), "122/40");

    // In turn: an index past the two triggers, a negative one, one that is no number, too few
    // indices, and a part that the parameter does not have.
    for (const char* faulty :
         {"[TGetDes:2]", "[TGetDes:-1]", "[TGetDes:x]", "[TGet2DValues:0,0]", "[TGet2DValues:0,3,0]"})
        EXPECT_ANY_THROW(GetTriggerDes(triggers, faulty)) << faulty;
    EXPECT_ANY_THROW(GetAttributeDes(Place("101", {2, 3}), "{Nothing}"));
}

TEST_F(DescriptionsTest, EffectTokensFollowWhatIsOnTheBuilding)
{
    StartGame();
    auto& asc = *Place("101", {2, 3}).ASC;
    // Nothing is researched or applied yet, so both tokens vanish.
    EXPECT_EQ(GetAscDes(asc, "[GETechDes][TechReplace:养鸡场,鸡]"), "");

    Research("养鸡场");
    asc.ApplyGameplayEffectToSelf(Tools::GasTools::GetEffectCustom(1, "BZiYuanChanChu", 20, false, "铁镐"));
    asc.ApplyGameplayEffectToSelf(Tools::GasTools::GetSignEffectCustom("羽箭"));
    // The 20 was given above, while the strength of 羽箭 was not, so any number will do for it.
    EXPECT_THAT(ToDesEnd(GetAscDes(asc, "[GETechDes]")), testing::MatchesRegex("\n铁镐\\+20%产出\n羽箭\\+[0-9]+%攻击"));
    // `GEValue` takes a pattern, so "^铁." finds 铁镐 and its 20. `GEReplace` gives nothing for 铁,
    // which is just a part of that name.
    EXPECT_EQ(GetAscDes(asc, "[TechReplace:养鸡场,鸡][GEValue:^铁.][GEReplace:铁,no]"), "鸡20");
    // The token changes the text right before it when that ends in "c", and otherwise disappears
    // without a trace.
    EXPECT_EQ(GetAscDes(asc, "abc[FrontReplace,c,X] abd[FrontReplace,c,X]"), "abX abd");
}

TEST_F(DescriptionsTest, WithoutAGameTheBoardTokensFallBack)
{
    // Made straight from its table row, with no game and no board around it.
    GBuildBlockAchieve& house = *GameTools::ToGBuildBlockAchieve(Row("101"));
    EXPECT_EQ(GetBlockDes(house, "[MT_阶段]"), "0");
    EXPECT_EQ(GetBZDes("[BZ_市场人口补充上限]"), "");
}

TEST_F(DescriptionsTest, BuildingTokensReadTheBoard)
{
    StartGame();
    // The tokens below depend on neighbours, so nothing but what is placed here may stand on the
    // board.
    ClearBoard();
    GBuildBlockAchieve& house = Place("101", {1, 3});
    Place("101", {3, 3});
    EXPECT_EQ(GetBlockDes(Place("1101", {2, 3}), "[MT_视为建筑]"), "民宅");
    // Five tokens leave three characters, so some expand to nothing instead of staying in the
    // text.
    EXPECT_EQ(GetBlockDes(house, "[MT_阶段][MT_投石机间隔][MT_周围士兵_Cross][MT_别的][MT_羽箭铁箭增益]"), "1?0");
    EXPECT_EQ(GetBlockDes(house, "[MT_实地考察]"), "相邻加成：\n+0生活权重\n+0军事权重\n+0生产权重");
    EXPECT_ANY_THROW(GetBlockDes(house, "[MT_武器攻击:None]"));
    EXPECT_EQ(GetBZDes("[BZ_市场人口补充上限][BZ_别的]"), "360");

    GBuildBlockAchieve& hut = Place("155", {1, 1});
    Place("112", {2, 1});
    Research("烈焰熔炉");
    Research("羽箭");
    GBuildBlockAchieve& crossbows = Place("1003", {1, 5});
    Place("122", {2, 5});
    Place("102", {0, 5});
    AddCapacity(10, 0, 10);
    // Lets the new buildings, technologies and capacity take effect before the texts are read.
    Step(3);
    EXPECT_EQ(GetBlockDes(hut, "[MT_烈焰熔炉][MT_电磁学]"), "烈焰熔炉<br>");
    // The technology is researched, yet this building has no part in it: the token looks at the
    // building too.
    EXPECT_EQ(GetBlockDes(house, "[MT_烈焰熔炉]"), "");
    EXPECT_THAT(GetBlockDes(crossbows, "[MT_羽箭铁箭增益]"), StartsWith(R"(<sprite name="GangNu">)"));
    // The skin is kept by the application and not by the run; owning it changes the icon of a
    // building that already stands.
    AppSaveManager::Instance().AddStrengthenSkin("黄金弩");
    EXPECT_THAT(GetBlockDes(crossbows, "[MT_羽箭铁箭增益]"), StartsWith(R"(<sprite name="黄金弩">)"));
}

TEST_F(DescriptionsTest, PrerequisitesNameWallsAndLinkTechnologies)
{
    cfg::data::Techs tech;
    // A semicolon parts alternatives, written 或, and a comma what is needed together, written 及.
    // The stages 3 and 5 come out as the names of walls.
    tech.Unlock = "Tech:养鸡场,Stage:3;Stage:5";
    EXPECT_EQ(Descriptions::Prerequisites(tech),
              R"(前置：<link="P_TECH:养鸡场"><color=#D4341E><u>养鸡场</u></color></link>及)"
              "<color=#D4341E>建造石城墙</color> 或 <color=#D4341E>建造骷髅城墙</color>");
}

} // namespace
