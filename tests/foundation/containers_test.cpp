/*
 * Tests the shared containers and small tools: three maps that can be searched from either side, a
 * gate of conditions, a graph of nodes, repeatable draws and parsers of parameter texts. The maps
 * are first tried with strings and numbers, then with handles and tile pointers, where a null key
 * or value must be refused before anything changes. The tests with scene objects build on
 * EngineFixture, while the others need no running engine.
 */
#include "config/beans.h"
#include "foundation/containers/bi_multi_map.h"
#include "foundation/containers/key_value.h"
#include "foundation/containers/multi_condition_activator.h"
#include "foundation/containers/n_child_node.h"
#include "foundation/containers/one_to_many_map.h"
#include "foundation/tools/array_tool.h"
#include "foundation/tools/consistent_random.h"
#include "foundation/tools/game_parameters.h"
#include "support/engine_fixture.h"

namespace Board {

// These types stand in a named namespace because the tests expect their full names in text, such
// as Board.Farm. Tile has no engine base class, so it is written by its type alone.
struct Tile {};
class Farm : public Engine::Component {};
// Item and SpecialItem form a chain below Engine::Object, so one stored object can be asked for as
// its own class or as any of its bases.
struct Item : Engine::Object {};
struct SpecialItem : Item {};

} // namespace Board

namespace {

using namespace Velmor::Types;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(OneToManyMap, AValueBelongsToOneKeyAndEmptyKeysVanish)
{
    OneToManyMap<std::string, int> map;
    // Taken while the map is empty, this view must still follow later changes; it is read again
    // after a has been removed.
    const auto liveKeys = map.GetAllKeysRaw();
    map.AddRange("a", {1, 2});
    map.AddRange("b", {3, 3});
    const auto oldSet = map.GetValuesRaw("b");
    // A value has one key at a time, so this takes 3 away from b. That was b's last value, as the
    // double 3 had been kept once, and b goes with it.
    map.Add("a", 3);
    EXPECT_FALSE(map.ContainsKey("b"));
    EXPECT_FALSE(map.Remove("b", 3));
    map.Add("b", 4);
    // The new b has a set of its own, so the set fetched earlier stays empty and does not show the
    // 4.
    EXPECT_TRUE(oldSet->empty());
    EXPECT_EQ(map.ToString(), "a => 1\na => 2\na => 3\nb => 4");

    map.RemoveKey("a");
    EXPECT_EQ(*liveKeys.begin(), "b");
    EXPECT_THAT(map.GetAllValues(), ElementsAre(4));
    // Removing a key forgets its values too. Asking for something unknown gives an empty result
    // here, not an exception.
    EXPECT_EQ(map.GetKey(1), "");
    EXPECT_TRUE(map.GetValues("a").empty());

    OneToManyMap<int, const int*> pointers;
    EXPECT_THROW(pointers.Add(0, nullptr), Engine::ArgumentError);
    // The refused Add must not leave an empty entry behind. The number 0 is an ordinary key; only
    // handles and pointers can be null.
    EXPECT_FALSE(pointers.ContainsKey(0));
}

TEST(KeyValue, NeverTakesAValueFromAnotherKey)
{
    KeyValue<std::string, int> map({{"a", 1}, {"b", 2}});
    EXPECT_THAT([&] { map.Add("c", 1); }, ThrowsMessage<Engine::ArgumentError>("Key or value already exists."));
    // The message names the present owner of the value, whereas Add gives one text for either
    // clash.
    EXPECT_THAT([&] { map.AddOrUpdate("b", 1); },
                ThrowsMessage<Engine::ArgumentError>("Value '1' already associated with key 'a'"));
    // Giving a the value 3 must also release 1, or a search by 1 would still lead to a.
    map.AddOrUpdate("a", 3);
    EXPECT_EQ(map.TryGetValueByValue(1), std::nullopt);
    // Removing by value takes the whole pair, so there is no b left for the next line to remove.
    EXPECT_TRUE(map.RemoveByValue(2));
    EXPECT_FALSE(map.RemoveByKey("b"));
    EXPECT_THAT(map.Values(), ElementsAre(3));
    EXPECT_EQ(map.Value2Key(3), "a");
}

TEST(BiMultiMap, KeepsBothDirectionsInStep)
{
    BiMultiMap<std::string, int> map;
    map.AddRange("a", {1, 2});
    map.Add("b", 1);
    // Merging a map into itself must cope with source and target being the same object. Count
    // tells pairs, and the three pairs a-1, a-2 and b-1 stay three.
    map.Merge(map);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_THAT(map.GetKeys(1), ElementsAre("a", "b"));
    // Both b and 2 are in the map, but not as a pair, so nothing is removed.
    EXPECT_FALSE(map.Remove("b", 2));
    // This drops 2, which no other key holds, and keeps 1, which b still has.
    map.RemoveKey("a");
    EXPECT_FALSE(map.ContainsValue(2));
    EXPECT_EQ(map.ToString(), "b : 1");
    // With its last value gone, b must go as well, since no key stays without values.
    map.RemoveValue(1);
    EXPECT_EQ(map.UniqueKeyCount(), 0);
}

/// The three maps as the game holds its buildings: keyed by handle, with tiles as values.
struct MapsOfBuildings : EngineFixture {
    using Key = Handle<Engine::Object>;
    using Value = const Board::Tile*;

    // Each map starts with one pair, so a refused call has something it could spoil.
    MapsOfBuildings()
    {
        oneToMany.Add(key, &tile);
        twoWay.Add(key, &tile);
        manyToMany.Add(key, &tile);
    }

    // Puts what the maps hold into one text, so that any change shows as a plain difference of
    // strings.
    std::string State() const
    {
        return fmt::format("{}|{}|{}|{}", oneToMany.ToString(), twoWay.Keys().size(), twoWay.GetValue(key) == &tile,
                           manyToMany.ToString());
    }

    // The owner and the tile are declared before the maps, so they are made first and destroyed
    // last, and the maps do not outlive what they refer to.
    Engine::Object owner;
    Board::Tile tile;
    const Key key{&owner};
    const Key none;
    const Value nothing = nullptr;
    OneToManyMap<Key, Value> oneToMany;
    KeyValue<Key, Value> twoWay;
    BiMultiMap<Key, Value> manyToMany;
};

TEST_F(MapsOfBuildings, RefuseANullKeyOrValueInEveryOperationAndStayAsTheyWere)
{
    // Each call passes a single null and otherwise valid arguments, so the exception can only be
    // due to that null. Lookups are included: a null key is an error, whereas an unknown key
    // merely finds nothing.
    const std::vector<std::pair<std::string_view, std::function<void()>>> calls = {
        {"one-to-many Add key", [&] { oneToMany.Add(none, &tile); }},
        {"one-to-many Add value", [&] { oneToMany.Add(key, nothing); }},
        {"one-to-many Remove key", [&] { oneToMany.Remove(none, &tile); }},
        {"one-to-many Remove value", [&] { oneToMany.Remove(key, nothing); }},
        {"one-to-many RemoveKey", [&] { oneToMany.RemoveKey(none); }},
        {"one-to-many AddRange key", [&] { oneToMany.AddRange(none, {&tile}); }},
        {"one-to-many AddRange value", [&] { oneToMany.AddRange(key, {nothing}); }},
        {"one-to-many RemoveRange key", [&] { oneToMany.RemoveRange(none, {&tile}); }},
        {"one-to-many RemoveRange value", [&] { oneToMany.RemoveRange(key, {nothing}); }},
        {"one-to-many GetValues", [&] { oneToMany.GetValues(none); }},
        {"one-to-many GetValuesRaw", [&] { oneToMany.GetValuesRaw(none); }},
        {"one-to-many GetKey", [&] { oneToMany.GetKey(nothing); }},
        {"one-to-many ContainsKey", [&] { oneToMany.ContainsKey(none); }},
        {"one-to-many ContainsValue", [&] { oneToMany.ContainsValue(nothing); }},
        {"one-to-many Contains key", [&] { oneToMany.Contains(none, &tile); }},
        {"one-to-many Contains value", [&] { oneToMany.Contains(key, nothing); }},
        {"two-way Add key", [&] { twoWay.Add(none, &tile); }},
        {"two-way Add value", [&] { twoWay.Add(key, nothing); }},
        {"two-way AddOrUpdate key", [&] { twoWay.AddOrUpdate(none, &tile); }},
        {"two-way AddOrUpdate value", [&] { twoWay.AddOrUpdate(key, nothing); }},
        {"two-way GetValue", [&] { twoWay.GetValue(none); }},
        {"two-way Key2Value", [&] { twoWay.Key2Value(none); }},
        {"two-way GetKey", [&] { twoWay.GetKey(nothing); }},
        {"two-way Value2Key", [&] { twoWay.Value2Key(nothing); }},
        {"two-way TryGetValueByKey", [&] { twoWay.TryGetValueByKey(none); }},
        {"two-way TryGetValueByValue", [&] { twoWay.TryGetValueByValue(nothing); }},
        {"two-way RemoveByKey", [&] { twoWay.RemoveByKey(none); }},
        {"two-way RemoveByValue", [&] { twoWay.RemoveByValue(nothing); }},
        {"many-to-many Add key", [&] { manyToMany.Add(none, &tile); }},
        {"many-to-many Add value", [&] { manyToMany.Add(key, nothing); }},
        {"many-to-many Remove key", [&] { manyToMany.Remove(none, &tile); }},
        {"many-to-many Remove value", [&] { manyToMany.Remove(key, nothing); }},
        {"many-to-many RemoveKey", [&] { manyToMany.RemoveKey(none); }},
        {"many-to-many RemoveValue", [&] { manyToMany.RemoveValue(nothing); }},
        {"many-to-many AddRange key", [&] { manyToMany.AddRange(none, {&tile}); }},
        {"many-to-many AddRange value", [&] { manyToMany.AddRange(key, {nothing}); }},
        {"many-to-many RemoveRange key", [&] { manyToMany.RemoveRange(none, {&tile}); }},
        {"many-to-many RemoveRange value", [&] { manyToMany.RemoveRange(key, {nothing}); }},
        {"many-to-many GetValues", [&] { manyToMany.GetValues(none); }},
        {"many-to-many GetKeys", [&] { manyToMany.GetKeys(nothing); }},
        {"many-to-many ContainsKey", [&] { manyToMany.ContainsKey(none); }},
        {"many-to-many ContainsValue", [&] { manyToMany.ContainsValue(nothing); }},
        {"many-to-many Contains key", [&] { manyToMany.Contains(none, &tile); }},
        {"many-to-many Contains value", [&] { manyToMany.Contains(key, nothing); }},
    };
    // Taken once for all calls, so a change made by any of them shows up at that call's name.
    const std::string before = State();
    for (const auto& [name, call] : calls) {
        EXPECT_THROW(call(), Engine::ArgumentError) << name;
        EXPECT_EQ(State(), before) << name;
    }
}

TEST_F(MapsOfBuildings, KeepAKeyWhoseObjectHasEnded)
{
    auto gone = std::make_unique<Engine::Object>();
    const Key ended(gone.get());
    // The constructor gave this tile to key, so the Add moves it to ended and key vanishes. That
    // is why the map is empty at the end.
    oneToMany.Add(ended, &tile);
    // The handle now points to an ended object, yet it must not count as null: the entry could
    // otherwise not be found or removed any more.
    gone.reset();
    EXPECT_TRUE(oneToMany.ContainsKey(ended));
    oneToMany.RemoveKey(ended);
    EXPECT_EQ(oneToMany.Count(), 0);
}

TEST_F(MapsOfBuildings, WriteObjectsByNameAndType)
{
    // An engine object is written as its name with the type in brackets, with a dot in the type
    // where C++ has two colons.
    auto& farm = SceneObject::Create("Farm").AddComponent<Board::Farm>();
    OneToManyMap<Handle<Board::Farm>, const Board::Tile*> tiles;
    tiles.Add(&farm, &tile);
    EXPECT_EQ(tiles.ToString(), "Farm (Board.Farm) => Board.Tile");

    BiMultiMap<const Board::Tile*, Handle<Board::Farm>> farms;
    farms.Add(&tile, &farm);
    EXPECT_EQ(farms.ToString(), "Board.Tile : Farm (Board.Farm)");

    KeyValue<std::string, Handle<Board::Farm>> named;
    named.Add("north", &farm);
    // The same text form is used inside the error message for a value that is taken.
    EXPECT_THAT([&] { named.AddOrUpdate("south", &farm); },
                ThrowsMessage<Engine::ArgumentError>("Value 'Farm (Board.Farm)' already associated with key 'north'"));
}

TEST(MultiConditionActivator, AsksEveryConditionAndReportsEveryTime)
{
    MultiConditionActivator gate;
    std::vector<bool> reports;
    // Kept in a variable because RemoveCondition needs the same condition again to find it.
    const MultiConditionActivator::Condition never = [] { return false; };
    gate.AddStateUpdate([&](MultiConditionActivator&, bool state) { reports.push_back(state); });
    gate.AddCondition(never, "first");
    gate.AddCondition([] { return true; });
    gate.AddCondition(never, "last");
    {
        const Engine::Object gone;
        // This condition is tied to an object that ends with the block. From then on it is left
        // out, though its function would still say false.
        gate.AddCondition({gone, [] { return false; }}, "orphan");
    }
    // Before the first Trigger there is no answer yet, which is not the same as false.
    EXPECT_EQ(gate.IsActivation, std::nullopt);
    gate.Trigger();
    gate.Trigger();
    // All conditions are asked, even after one has failed, and the list is built anew each time:
    // two Triggers still give each name once.
    EXPECT_THAT(gate.Fails, ElementsAre("first", "last"));
    // One call removes both entries made with never. The next Trigger could not succeed if one
    // were left.
    gate.RemoveCondition(never);
    EXPECT_TRUE(gate.Trigger());
    EXPECT_THAT(reports, ElementsAre(false, false, true));
}

TEST(NChildNode, WalksOncePerPathAndRefusesCycles)
{
    std::map<char, std::shared_ptr<NChildNode>> nodes;
    for (const char name : {'a', 'b', 'c', 'd'})
        (nodes[name] = std::make_shared<NChildNode>())->SetData(name);
    // Each text links parent to child: a has the children b and c, and both have the child d.
    for (const char* link : {"ab", "ac", "bd", "cd"})
        nodes[link[0]]->AddChild(nodes[link[1]]);

    std::string walk;
    nodes['a']->ForAllChilds([&](const NChildNode& node) { walk += node.GetData<char>(); });
    // The walk goes depth first, with a child before its own children and without the starting
    // node. d is visited once through b and once through c, so the work grows with the number of
    // paths.
    EXPECT_EQ(walk, "bdcd");
    EXPECT_EQ(nodes['d']->Parents().size(), 2U);
    // a already leads to d, so this link would close a circle and the walk would not end.
    EXPECT_THROW(nodes['d']->AddChild(nodes['a']), Engine::ArgumentError);
    // The stored char is not converted to int; the type has to fit.
    EXPECT_THROW(nodes['a']->GetData<int>(), std::bad_any_cast);
    EXPECT_EQ(NChildNode().GetData<int*>(), nullptr);
}

TEST(NChildNode, HandsOutAnObjectAsAnyClassThatItIs)
{
    NChildNode node;
    Board::SpecialItem item;
    // Stored as a handle to the derived class, the object can be fetched as a handle or pointer to
    // that class or to a base.
    node.SetData(Handle<Board::SpecialItem>(&item));
    EXPECT_EQ(node.GetData<Handle<Board::SpecialItem>>().Get(), &item);
    EXPECT_EQ(node.GetData<Handle<Board::Item>>().Get(), &item);
    EXPECT_EQ(node.GetData<const Engine::Object*>(), &item);
    EXPECT_THROW(node.GetData<Board::Farm*>(), std::bad_any_cast);
    // Only handles and pointers are converted; asking for the object by value fails although the
    // class would fit.
    EXPECT_THROW(node.GetData<Board::Item>(), std::bad_any_cast);

    node.SetData(static_cast<Board::SpecialItem*>(nullptr));
    EXPECT_EQ(node.GetData<Board::Item*>(), nullptr);
    node.SetData(nullptr);
    EXPECT_FALSE(node.GetData<Handle<Board::Item>>());
    // A null has no object that could contradict the class, so even a null handle to the base can
    // be fetched as a pointer to the derived class.
    node.SetData(Handle<Board::Item>());
    EXPECT_EQ(node.GetData<Board::SpecialItem*>(), nullptr);
    // Data that is no engine object needs its exact type: a string is not handed out as a
    // string_view.
    node.SetData(std::string("text"));
    EXPECT_THROW(node.GetData<std::string_view>(), std::bad_any_cast);
}

TEST(ConsistentRandom, GivesTheDrawsThatSavedRunsDependOn)
{
    using namespace Tool::ConsistentRandom;
    // These numbers are fixed on purpose: another result for the same arguments would change each
    // draw that is made from it.
    EXPECT_EQ(MixSeed(0, 0), 0xE220A8397B1DCDAF);
    EXPECT_EQ(MixSeed(1, 2), 0xB3703AD894507022);
    EXPECT_EQ(MixSeed(1, -1), 0x19BA2418AFBBFAE1U);
    // The low 32 bits of MixSeed(1, 2) are 0x94507022, or 2488299554, which leaves 54 when divided
    // by 100. The fraction below agrees with the high half, 0xB3703AD8 divided by 2^32.
    EXPECT_EQ(GetRandomInRange(1, 2, 0, 100), 54);
    EXPECT_FLOAT_EQ(GetRandomInRange(1, 2, 0.0f, 1.0f), 0.70093125f);
    // The width of this range does not fit in an int. 0x94507022 counted up from the lowest int
    // gives 0x14507022.
    EXPECT_EQ(GetRandomInRange(1, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 0x14507022);
    // The upper end of a range of integers is excluded, so 5 to 5 holds no value.
    EXPECT_THROW(GetRandomInRange(1, 2, 5, 5), Engine::ArgumentError);
    EXPECT_THROW(GetRandomInRange(1, 2, 6.0f, 5.0f), Engine::ArgumentError);
}

TEST(ArrayTool, DrawsEachPositionOnceAndLetsThePickerSkip)
{
    using Velmor::Tools::ArrayTool::GetRandomElementsNoRepeat;
    // The double 2 shows that positions are drawn, not values. Asking for nine gives all four
    // elements once.
    const std::vector list{1, 2, 2, 3};
    EXPECT_THAT(GetRandomElementsNoRepeat(list, 9), testing::UnorderedElementsAreArray(list));
    // Draws count from 0. The first takes 3, the second is skipped, and the third takes the 2 that
    // is now last: three draws, two elements.
    const auto lastButNotSecond = [](int draw, const std::vector<int>& left) {
        return draw == 1 ? std::nullopt : std::optional(left.back());
    };
    EXPECT_THAT(GetRandomElementsNoRepeat(list, 3, lastButNotSecond), ElementsAre(3, 2));
    EXPECT_THROW(GetRandomElementsNoRepeat(list, -1), Engine::ArgumentError);
}

TEST(GameParameters, ReadsPiecesByPosition)
{
    // The text is split at the whole separator, so the single semicolon stays inside the second
    // piece. The added 7 becomes piece 3.
    Tools::GameParameters parameters("3;;x;1.5;;TRUE", ";;");
    parameters.AddParameter(7);
    EXPECT_EQ(parameters.GetIntParameter(0), 3);
    EXPECT_EQ(parameters.GetStringParameter(1), "x;1.5");
    EXPECT_TRUE(parameters.GetBoolParameter(2));
    EXPECT_EQ(parameters.GetFloatParameter(3), 7);
    // A position past the end gives the given default, but a negative one throws, and so does a
    // piece that is not a number.
    EXPECT_EQ(parameters.GetIntParameter(4, 9), 9);
    EXPECT_THROW(parameters.GetIntParameter(1), Engine::FormatError);
    EXPECT_THROW(parameters.GetIntParameter(-1), std::out_of_range);

    std::vector<cfg::Common::KeyValueString> pairs(1);
    pairs[0].Key = "Range";
    pairs[0].Value = "2.5,9";
    // A single value is read from the first piece, 2.5, while an unknown name gives 0.
    EXPECT_EQ(Tools::ExtraParameters(pairs, ",").GetFloat("Range"), 2.5f);
    EXPECT_EQ(Tools::ExtraParameters(pairs, ",").GetInt("Other"), 0);
    pairs.push_back(pairs[0]);
    // The repeated name is refused while the parameters are built, not when they are asked for.
    EXPECT_THROW(Tools::ExtraParameters(pairs, ","), Engine::ArgumentError);
}

} // namespace
