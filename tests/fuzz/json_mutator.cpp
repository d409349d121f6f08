/*
 * Parses a JSON text into a tree, changes one to three places in it and writes it out again. Each
 * change walks down from the root through randomly picked items until a roll edits one, and a text
 * that is JSON itself is changed from within by the same steps. All choices come from one
 * generator seeded by the caller, so with the same tables an input and a seed give the same result
 * again.
 */
#include "fuzz/json_mutator.h"

#include "config/config_manager.h"
#include "engine/core/data_node.h"
#include "engine/core/errors.h"

#include <random>

namespace Fuzz {
namespace {

using Engine::DataNode;
using Kind = DataNode::Kind;

// Values near limits, among them both ends of the 32-bit integer range and 3e38, just under the
// largest float. They stay texts, which a number node takes as they are.
constexpr std::array Numbers{"0",          "1",           "-1",   "2",   "3",     "5",      "7",
                             "17",         "18",          "40",   "999", "99999", "-99999", "2147483646",
                             "2147483647", "-2147483648", "0.25", "1e9", "3e38",  "-3e38"};
constexpr std::array Texts{"",     "D1",   "D4",   "D5",    "王国",         "汗国",
                           "华夏", "维京", "Null", "../..", "<size=1e9>大", "{0}"};

class Mutator {
public:
    explicit Mutator(unsigned seed) : _generator(seed) {}

    std::optional<std::string> Mutate(std::string_view text)
    {
        DataNode root;
        try {
            root = DataNode::ParseJson(text);
        } catch (const Engine::DataError&) {
            return std::nullopt;
        }
        // A root without items offers nothing to pick, so the caller has to change the text in
        // another way.
        if (root.Items().empty())
            return std::nullopt;
        for (int left = 1 + Below(3); left > 0; --left)
            ChangeWithin(root);
        return root.ToJson();
    }

private:
    // Gives 0 to count - 1. The count is a divisor and must not be zero, so callers check for
    // empty lists, and the tables used here need at least one row.
    int Below(std::size_t count) { return static_cast<int>(_generator() % count); }

    void ChangeWithin(DataNode& parent)
    {
        std::vector<DataNode>& items = parent.Items();
        if (items.empty()) {
            // An empty container grows by one item, and in a map that item needs a key.
            parent.IsMap() ? parent.Set(AnyText(), AnyNumber()) : parent.Append(AnyValue());
            return;
        }
        const auto item = items.begin() + Below(items.size());
        // Of twelve rolls, 0 removes the item, 1 doubles it and 2 puts any kind of value in its
        // place. The other nine go down into a list or map, or swap a plain value for one of its
        // kind.
        const int roll = Below(12);
        if (roll == 0) {
            items.erase(item);
        } else if (roll == 1) {
            // Adding to the vector may move its storage, so the iterator is not used afterwards
            // and the copy is reached through back().
            items.push_back(DataNode(*item));
            if (parent.IsMap())
                items.back().SetKey(AnyText());
        } else if (roll > 2 && (item->IsList() || item->IsMap())) {
            ChangeWithin(*item);
        } else {
            // The new value comes without a key and takes over the old one, so that a map member
            // keeps its name.
            DataNode value = roll == 2 ? AnyValue() : ValueLike(*item);
            value.SetKey(item->Key());
            *item = std::move(value);
        }
    }

    // Flips a bool and replaces a number or null by a number. Lists and maps do not get here,
    // because ChangeWithin either enters them or replaces them outright.
    DataNode ValueLike(const DataNode& old)
    {
        if (old.GetKind() == Kind::Bool)
            return DataNode::FromBool(!old.AsBool());
        if (old.GetKind() != Kind::Text)
            return AnyNumber();
        // The members of a cloud package are JSON texts themselves.
        const std::optional<std::string> inner = Mutate(old.AsText());
        return DataNode::FromText(inner ? *inner : AnyText());
    }

    DataNode AnyValue()
    {
        const std::array values{DataNode(), DataNode(Kind::List), DataNode(Kind::Map), AnyNumber(),
                                DataNode::FromText(AnyText())};
        return values[Below(values.size())];
    }

    DataNode AnyNumber() { return DataNode(Kind::Number, Numbers[Below(Numbers.size())]); }

    // Two of the ten places hold fixed texts, two hold keys of TBBuild and six a key of one other
    // table, so four picks in five name a row that exists. All ten are drawn before one is chosen,
    // in the order of the braces, which keeps a seed repeatable.
    std::string AnyText()
    {
        const cfg::Tables& tables = Manager::GameTables();
        const auto keyOf = [this](const auto& table) { return table.DataList[Below(table.DataList.size())].Key; };
        const std::array<std::string, 10> texts{Texts[Below(Texts.size())], Texts[Below(Texts.size())],
                                                keyOf(tables.TBBuild),      keyOf(tables.TBBuild),
                                                keyOf(tables.TBResource),   keyOf(tables.TBTechs),
                                                keyOf(tables.TBMSkill),     keyOf(tables.TBTechsOutsider),
                                                keyOf(tables.TBMSkillCard), keyOf(tables.TBAbilityInfo)};
        return texts[Below(texts.size())];
    }

    std::mt19937 _generator;
};

} // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed)
{
    return Mutator(seed).Mutate(text);
}

} // namespace Fuzz
