/*
 * Follows marked-up text from ParseMarkup through LayOutText to the questions TextBlock answers
 * about links and carets. Shown and Lines turn parsed and placed characters back into plain
 * strings that the tests can compare. Expected positions rest on each Chinese character being as
 * wide as its text size.
 */
#include "engine/core/strings.h"
#include "engine/text/text_block.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

using TextTest = EngineFixture;

constexpr TextStyle Plain{.Size = 20, .Align = TextAlign::TopLeft};

std::string Shown(const MarkedText& text)
{
    std::string shown;
    for (const MarkedCharacter& character : text.Characters)
        AppendUtf8(shown, character.Sprite >= 0 ? U'@' : character.Code);
    return shown;
}

std::vector<std::string> Lines(std::string_view text, float width)
{
    std::vector<std::string> lines;
    // The first pen height has to differ from this value, so that a line exists before
    // lines.back() is called.
    float baseline = 1;
    for (const PlacedCharacter& character : LayOutText(ParseMarkup(text), Plain, width).Characters) {
        if (std::exchange(baseline, character.Pen.y) != character.Pen.y)
            lines.emplace_back();
        AppendUtf8(lines.back(), character.Picture ? U'@' : character.Mark.Code);
    }
    return lines;
}

TEST_F(TextTest, WhatIsNoTagIsShownAsItStands)
{
    // Only the beginning is compared, so the third case leaves open what becomes of its closing
    // tags.
    const std::pair<std::string, std::string> cases[] = {
        {"木<br><sprite name=Wood><sprite name=\"Wood\">", "木\n@@"},
        {"a < b <u>c</u> > d", "a < b c > d"},
        {"<color=#12>x</color></color>", "<color=#12>x"},
        {"<size=nan><size=-3><blink><", "<size=nan><size=-3><blink><"},
        {"a\xff\xe6\x9c", "a\uFFFD"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_THAT(Shown(ParseMarkup(markup)), testing::StartsWith(shown)) << markup;

    const std::string nickname = "</noparse><size=500><<u>王";
    EXPECT_EQ(Shown(ParseLiteral(nickname)), nickname);
    EXPECT_EQ(Shown(ParseMarkup(EscapeMarkup(nickname))), nickname);
}

TEST_F(TextTest, TagsNestAndClose)
{
    const MarkedText text = ParseMarkup(
        "<color=#FF0000>甲<color=#0000FF><size=\"10\"><voffset=0.5em>乙</voffset></size></color>丙</color>丁");
    // Widths of 20, 10 and 20 put 丁 at 50. The em follows the inner size: 0.5 * 10 shifts 乙 by 5.
    const std::vector<PlacedCharacter> placed = LayOutText(text, Plain, 1000).Characters;
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[1].Mark.Tint, Color::Blue);
    EXPECT_EQ(placed[2].Mark.Tint, Color::Red);
    EXPECT_EQ(placed[3].Mark.Tint, std::nullopt);
    EXPECT_FLOAT_EQ(placed[3].Pen.x, 50);
    EXPECT_FLOAT_EQ(placed[1].Pen.y - placed[0].Pen.y, 5);
}

TEST_F(TextTest, LinesBreakAsChineseAndEnglishAllow)
{
    // Three characters of 20 fill a width of 60. The stop may not begin a line and 《 may not end
    // one, so each moves with its neighbour. At width 0 a line still takes one character.
    EXPECT_THAT(Lines("一二三四五", 60), ElementsAre("一二三", "四五"));
    EXPECT_THAT(Lines("一二三。四", 60), ElementsAre("一二", "三。四"));
    EXPECT_THAT(Lines("一二《三》", 60), ElementsAre("一二", "《三》"));
    EXPECT_THAT(Lines("一二 wall", 60), ElementsAre("一二 ", "wall"));
    EXPECT_THAT(Lines("一二<sprite name=Wood>20", 70), ElementsAre("一二", "@20"));
    EXPECT_THAT(Lines("一\n\n二", 60), ElementsAre("一\n", "\n", "二"));
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanAllowed)
{
    const TextStyle style{.Size = 20, .MinSize = 10, .Wrap = false};
    const MarkedText text = ParseMarkup("一二三四");
    // At size 20 the four characters take 80. Width 60 needs size 15; width 10 would need 2.5, but
    // MinSize stops at 10, hence 40.
    EXPECT_FLOAT_EQ(FitText(text, style, {200, 40}).Size.x, 80);
    EXPECT_FLOAT_EQ(FitText(text, style, {60, 40}).Size.x, 60);
    EXPECT_FLOAT_EQ(FitText(text, style, {10, 40}).Size.x, 40);
}

TEST_F(TextTest, AWrappedLinkIsHitOnlyOnItsCharacters)
{
    TextBlock block;
    block.Set("建造<link=\"P_BUILD:101\">民宅</link>吧", Plain);
    // Three characters fit in a row, so 民 ends the upper row and 宅 begins the lower. The first two
    // points meet 建 and 吧. Bounds around both pieces fill the box.
    const Rect box{{100, 0}, {160, 50}};

    EXPECT_FALSE(block.LinkAt(box, {110, 40}));
    EXPECT_FALSE(block.LinkAt(box, {130, 10}));
    const std::optional<TextLink> link = block.LinkAt(box, {110, 10});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Id, "P_BUILD:101");
    EXPECT_NEAR(glm::distance(link->Bounds.Min, box.Min) + glm::distance(link->Bounds.Max, box.Max), 0, 0.01);
}

TEST_F(TextTest, CaretsStandBetweenCharacters)
{
    TextBlock block;
    block.Set("王国", Plain);
    const Rect box{{0, 0}, {100, 25}};
    // Offsets count UTF-8 bytes, three per character here. 国 spans 20 to 40, so 26 lies before its
    // middle and gives 3.
    EXPECT_FLOAT_EQ(block.CaretAt(box, 3).Min.x, 20);
    EXPECT_EQ(block.OffsetAt(box, {26, 10}), 3u);
    EXPECT_EQ(block.OffsetAt(box, {90, 10}), 6u);
}

TEST_F(TextTest, UnchangedTextIsNotLaidOutAgain)
{
    TextBlock block;
    // The box moves but keeps its width, save for float rounding in x + 100.7f, which must not
    // cause a new layout.
    for (const float x : {0.0f, 33.3f, 700.1f}) {
        block.Set("第 18 周", Plain);
        block.Links({{x, 0}, {x + 100.7f, 30}});
    }
    EXPECT_EQ(block.LayoutCount(), 1);

    block.Set("第 19 周", Plain);
    block.Links({{0, 0}, {100.7f, 30}});
    EXPECT_EQ(block.LayoutCount(), 2);
}

} // namespace
