/*
 * Checks how tags match, how long they stay when lent by effects, and when their changes are
 * announced.
 */
#include "gas/gas_fixture.h"
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

using namespace GAS::Runtime;

namespace {

using Tags = GasFixture;

TEST_F(Tags, AreIdentifiedByTheirHashAndMatchOnlyUpwards)
{
    EXPECT_EQ(Tag("abc").HashCode(), 1099313834);
    const GameplayTag melee = Tag("Fight.攻击类型.近战攻击");
    EXPECT_EQ(melee.HashCode(), 1010003149);
    EXPECT_EQ(melee.ShortName(), "近战攻击");
    // Each dot ends an ancestor, also beside an empty segment: "a..b" gives "a" before the first
    // dot and "a." before the second.
    EXPECT_THAT(Tag("a..b").AncestorNames(), testing::ElementsAre("a", "a."));

    Asc.AddFixedTag(Tag("Fight.攻击类型"));
    EXPECT_TRUE(Asc.HasTag(Tag("Fight")));
    EXPECT_FALSE(Asc.HasTag(melee));
    EXPECT_TRUE(Asc.HasAllTags({}));
    EXPECT_FALSE(Asc.HasAnyTags({}));
}

TEST_F(Tags, ALentTagLastsUntilItsLastLenderGoesOrAFixedTagTakesItOver)
{
    const std::string frozen = "{DurationPolicy: Infinite, GrantedTags: [Frozen]}";
    const auto first = Apply(frozen);
    const auto second = Apply(frozen);
    first->RemoveSelf();
    EXPECT_TRUE(Asc.HasTag(Tag("Frozen")));

    Asc.AddFixedTag(Tag("Frozen"));
    Apply(frozen)->RemoveSelf();
    EXPECT_TRUE(Asc.HasTag(Tag("Frozen")));
    // The fixed tag has taken over from the lenders, so removing it removes Frozen although
    // `second` is still active.
    Asc.RemoveFixedTag(Tag("Frozen"));
    EXPECT_TRUE(second->IsActive);
    EXPECT_FALSE(Asc.HasTag(Tag("Frozen")));
}

TEST_F(Tags, ChangesAreAnnouncedOncePerTickButNotThoseOfTheListeners)
{
    std::string heard;
    Asc.GameplayTagAggregator().AddTagChangedListener([&](TagSpan changed) {
        for (const GameplayTag& tag : changed)
            heard += tag.Name();
        heard += ";";
        Asc.AddFixedTag(Tag("C"));
    });
    Asc.AddFixedTags(GameplayTagSet{Tag("B"), Tag("A")});
    Asc.RemoveFixedTag(Tag("B"));
    EXPECT_EQ(heard, "");
    Step(2);
    Asc.AddFixedTag(Tag("A"));
    Step();
    // B counts as changed although it was added and removed within the tick. The listener's own C
    // is not announced, nor is the A that was already there.
    EXPECT_EQ(heard, "BA;");

    Asc.Disable();
    Asc.Enable();
    // The listener does not survive the disabling, so D goes unheard.
    Asc.AddFixedTag(Tag("D"));
    Step();
    EXPECT_EQ(heard, "BA;");
}

} // namespace
