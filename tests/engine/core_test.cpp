#include "engine/core/delegate.h"
#include "engine/core/fields.h"
#include "engine/core/regex.h"
#include "engine/core/strings.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Counter : Object {
    int Count = 0;
    void Add(int amount) { Count += amount; }
    void Subtract(int amount) { Count -= amount; }
};

enum class Mood { 平静, Cross };
DESCRIBE_ENUM(Mood, 平静, Cross)

struct Named {
    std::string Name;
    DESCRIBE_FIELDS(Name)
};

struct Record : Named {
    float Share = 0.1f;
    std::optional<int> Level;
    std::optional<std::vector<std::string>> Keys;
    Mood State = Mood::平静;
    DESCRIBE_DERIVED(Named, Share, Level, Keys, State)
};

} // namespace

TEST(Handle, EndsWithItsObjectAndLifeHandleWithItsLife)
{
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = *counter;
    const LifeHandle<Counter> firstLife = *counter;

    counter->EndLife();
    const LifeHandle<Counter> secondLife = *counter;
    EXPECT_TRUE(handle && secondLife);
    EXPECT_FALSE(firstLife);
    EXPECT_THROW(firstLife->Add(1), DeadHandleError);

    counter = std::make_unique<Counter>();
    const Handle<Counter> slotTaker = *counter;
    EXPECT_FALSE(handle || secondLife);
    EXPECT_NE(handle, slotTaker);
}

TEST(Handle, IsTakenOnTheMainThreadOnly)
{
    Counter mine;
    Counter theirs;
    const Handle<Counter> handle = mine;
    std::exception_ptr error;
    std::thread([&] {
        try {
            [[maybe_unused]] const Handle<Counter> refused = theirs;
        } catch (...) {
            error = std::current_exception();
        }
    }).join();
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), InvalidOperationError);
    EXPECT_TRUE(handle && Handle<Counter>(theirs));
}

TEST(Multicast, ComparesByTargetAndFunction)
{
    Counter first;
    Counter second;
    Multicast<int> list;
    list += {&first, &Counter::Add};
    list += {&first, &Counter::Add};
    list += {&second, &Counter::Add};

    EXPECT_FALSE(list.Remove({&first, &Counter::Subtract}));
    EXPECT_TRUE(list.Remove({&first, &Counter::Add}));
    list(5);
    EXPECT_EQ(first.Count, 5);
    EXPECT_EQ(second.Count, 5);
}

TEST(Multicast, DeliveryOutlivesListenersAndTheListItself)
{
    auto list = std::make_unique<Multicast<int>>();
    auto dying = std::make_unique<Counter>();
    Counter removed;
    *list += [&, text = std::string(100, 'x')](int) {
        dying.reset();
        *list -= {&removed, &Counter::Add};
        list.reset();
        EXPECT_EQ(text.size(), 100U);
    };
    *list += {dying.get(), &Counter::Add};
    *list += {&removed, &Counter::Add};

    (*list)(1);
    EXPECT_EQ(removed.Count, 1);
}

TEST(SlotMap, NewEntryTakesTheMostRecentlyFreedSlot)
{
    SlotMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    const int* stable = map.Find("d");
    map.Remove("a");
    map.Remove("c");
    for (const char* key : {"e", "f", "g"})
        map[key] = 0;
    EXPECT_THAT(map.Keys(), ElementsAre("f", "b", "e", "d", "g"));

    for (int i = 0; i < 100; ++i)
        map.Add(std::to_string(i), i);
    EXPECT_EQ(map.Find("d"), stable);
    EXPECT_EQ(map.At("77"), 77);
    EXPECT_THROW(map.Add("d", 0), ArgumentError);
    EXPECT_THROW(map.At("a"), KeyNotFoundError);

    for (const auto& entry : map)
        map.Remove(entry.first);
    EXPECT_TRUE(map.empty());
}

TEST(NumberText, WritesAndReadsWithoutSurprises)
{
    const std::pair<std::string, std::string> cases[] = {
        {FloatText(15), "15"},          {FloatText(0.1f + 0.2f), "0.3"}, {FloatText(1.0f / 3), "0.3333333"},
        {FloatText(-0.0f), "0"},        {FloatText(1e7f), "1E+07"},      {FixedText(2.5f, 0), "3"},
        {FixedText(1.005f, 2), "1.01"}, {FixedText(-0.004f, 2), "0.00"}, {TrimmedText(100), "100"},
        {TrimmedText(12.499f), "12.5"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "1x", "99999999999", "+-1"})
        EXPECT_FALSE(TryParseInt(bad)) << bad;
    EXPECT_FALSE(TryParseFloat("nan"));
    EXPECT_EQ(ToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
}

TEST(Strings, WorkByCharacter)
{
    EXPECT_THAT(Split(";a;", ";"), ElementsAre("", "a", ""));
    EXPECT_EQ(ToUtf16("民😀\xff\xe6"), u"民😀\ufffd\ufffd");
    EXPECT_TRUE(Regex("^民宅.建[1-3]").IsMatch("民宅扩建2_x"));
    EXPECT_THROW(Regex("("), ArgumentError);
}

TEST(Json, RecordsKeepOrderNullsAndShortFloats)
{
    Record record;
    record.Name = "王\"国";
    record.Keys.emplace();
    const std::string text = R"({"Name":"王\"国","Share":0.1,"Level":null,"Keys":[],"State":0})";
    EXPECT_EQ(ToJsonText(record), text);
    EXPECT_EQ(ToJsonText(*FromJsonText<Record>(text)), text);

    EXPECT_EQ(FromJsonText<Record>(R"({"Later":1,"State":"Cross"})")->State, Mood::Cross);
    EXPECT_FALSE(FromJsonText<Record>("") || FromJsonText<Record>("null"));
    for (const std::string& bad : std::vector<std::string>{"{", "[]", R"({"Level":"1"})", std::string(9999, '[')})
        EXPECT_THROW(FromJsonText<Record>(bad), DataError) << bad;
}

TEST(Json, AMapOfManyMembersIsReadAndWrittenInLinearTime)
{
    constexpr int Count = 100'000;
    std::string text = "{";
    for (int key = 0; key < Count; ++key)
        text += fmt::format(R"("{}":{},)", key, key);
    // A repeated key takes the place of the first, before the map is long and after.
    text += R"("3":-3,"40":-40})";

    // Against a list of as many numbers, read and written on the same machine at the same moment: under an emulator or
    // a heavy load both are slow, while a map that searches its members at each one is thousands of times slower.
    std::string list = "[";
    for (int number = 0; number < Count; ++number)
        list += fmt::format("{},", number);
    list.back() = ']';
    auto start = std::chrono::steady_clock::now();
    const std::string listWritten = ToJsonText(FromData<std::vector<int>>(DataNode::ParseJson(list)));
    const auto listTime = std::chrono::steady_clock::now() - start;

    start = std::chrono::steady_clock::now();
    const DataNode node = DataNode::ParseJson(text);
    const auto map = FromData<SlotMap<std::string, int>>(node);
    const std::string written = ToJsonText(map);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30 * listTime + std::chrono::milliseconds(500));
    EXPECT_EQ(listWritten, list);

    ASSERT_EQ(node.Items().size(), Count);
    EXPECT_EQ(node.Items()[3].AsInt(), -3);
    EXPECT_EQ(node.Items()[40].AsInt(), -40);
    EXPECT_EQ(node.Items()[41].Key(), "41");
    EXPECT_TRUE(written.starts_with(R"({"0":0,"1":1,"2":2,"3":-3,"4":4,)"));
    EXPECT_TRUE(written.ends_with(fmt::format(R"(,"{0}":{0}}})", Count - 1)));
}

TEST(DataNode, CompiledFormKeepsOriginsAndRefusesDamage)
{
    const std::string bytes = DataNode::ParseYaml("Name: a\nShare: much\n", "town.yaml").ToBinary();
    EXPECT_THAT([&] { FromData<Record>(DataNode::ParseBinary(bytes)); },
                testing::ThrowsMessage<DataError>("town.yaml:2: Share: expected a number"));
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(DataNode::ParseBinary(bytes.substr(0, size)), DataError);
}
