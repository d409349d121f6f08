/*
 * Checks the pools and the value holders mostly on their own, and the effect pool through the
 * references that the component hands out.
 */
#include "gas/gas_fixture.h"
#include "gas/general/array_pool.h"
#include "gas/general/object_pool.h"
#include "gas/general/observable_value.h"
#include "gas/general/priority_value.h"

using namespace GAS::General;
using testing::ElementsAre;
using testing::Pair;

namespace {

using GasGeneral = GasFixture;

TEST_F(GasGeneral, PoolHandsOutTheFastSlotThenTheOldestAndDropsTheSurplus)
{
    ObjectPool::Pool<int> pool(2);
    for (int value = 1; value <= 4; ++value)
        pool.Return(std::make_unique<int>(value));
    // With a capacity of 2 the pool keeps three: 1 in the fast slot, 2 and 3 behind it. The 4 is
    // dropped, so the fourth `Get` makes a new int, which is 0.
    for (const int expected : {1, 2, 3, 0})
        EXPECT_EQ(*pool.Get(), expected);
    EXPECT_THROW(ObjectPool::Pool<int>(0), std::out_of_range);
}

TEST_F(GasGeneral, ReferencesStayEmptyWhenTheirSpecsOverflowThePoolOrAreReused)
{
    const auto effect = Effect("DurationPolicy: Infinite");
    std::vector<GAS::Runtime::EffectSpecRef> specs;
    for (int i = 0; i < ObjectPool::Capacity + 10; ++i)
        specs.push_back(Asc.ApplyGameplayEffectToSelf(effect));
    Asc.ClearGameplayEffect();

    // This application may take a spec back out of the pool. The old references must neither come
    // alive with it nor remove it.
    EXPECT_TRUE(Asc.ApplyGameplayEffectToSelf(effect));
    for (const auto& spec : specs) {
        EXPECT_FALSE(spec);
        Asc.RemoveGameplayEffect(spec);
    }
    EXPECT_EQ(EffectCount(), 1u);
}

TEST_F(GasGeneral, ArraysAreReusedByLength)
{
    ArrayPool<int> pool(4);
    auto array = pool.Fetch(2);
    *array = {7, 8};
    // Recycling does not clear the array, so the next `Fetch` of that length sees 7 and 8 again.
    pool.Recycle(std::move(array));
    EXPECT_THAT(*pool.Fetch(3), ElementsAre(0, 0, 0));
    EXPECT_THAT(*pool.Fetch(2), ElementsAre(7, 8));
}

TEST_F(GasGeneral, TheHighestPriorityDecidesAndTheEarlierEntryWinsATie)
{
    PriorityValue<int> value;
    std::vector<std::pair<int, int>> changes;
    value.RegisterPostValueChanged([&](int from, int to) { changes.emplace_back(from, to); });

    // The default counts as the earliest entry: at the lowest priority it keeps 0 against 5, and
    // raised to 1 at the end it wins the tie against "a".
    EXPECT_EQ(value.Add("lowest", std::numeric_limits<int>::min(), 5), 0);
    value.Add("a", 1, 10);
    EXPECT_EQ(value.Add("b", 1, 20), 10);
    EXPECT_EQ(value.AddOrSet("a", 1, 11), 11);
    EXPECT_THROW(value.Add("a", 9, 0), Engine::ArgumentError);
    EXPECT_THROW(value.Add(" ", 9, 0), Engine::ArgumentError);

    PriorityValueToggle<int> toggle(&value, "toggle", 2, 30, false);
    toggle.SetValue(31);
    toggle.SetEnabled(true);
    toggle.SetPriority(0);
    toggle.Dispose();
    value.SetDefault(1, 99);
    EXPECT_EQ(value.CurrentKey(), "@default");
    EXPECT_THAT(changes, ElementsAre(Pair(0, 10), Pair(10, 11), Pair(11, 31), Pair(31, 11), Pair(11, 99)));
}

TEST_F(GasGeneral, AnObservableValueReportsEvenAnEqualAssignment)
{
    ObservableValue<int> value(3);
    int calls = 0;
    value.OnValueChanged.Add([&](int, int) { ++calls; });
    value.SetValue(3);
    EXPECT_EQ(calls, 1);
}

} // namespace
