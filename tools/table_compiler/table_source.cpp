/*
 * Brings the authored shorthands into one plain form. `GatherRows` flattens nested groups into a
 * list and fills in their defaults, without knowing the fields of a row. `CompleteRecord` is later
 * given those fields for a single record: it expands the shorthands first, then rejects unknown or
 * missing fields, and last sorts the rest.
 */
#include "table_compiler/table_source.h"

#include <fmt/core.h>

#include <algorithm>

namespace TableCompiler {
namespace {

using Engine::DataNode;

/// A new node that reports the file and line of an authored one.
DataNode NodeAt(const DataNode& origin, DataNode::Kind kind, std::string scalar = {})
{
    DataNode node(kind, std::move(scalar));
    node.SetOrigin(origin);
    return node;
}

bool Has(const FieldNames& fields, std::string_view name)
{
    return std::ranges::find(fields, name) != fields.end();
}

bool IsPair(const DataNode& node)
{
    return node.IsMap() && node.Items().size() == 1;
}

/// The key of a pair, as a value of its own.
DataNode FirstOf(const DataNode& pair)
{
    const DataNode& member = pair.Items().front();
    return NodeAt(member, DataNode::Kind::Plain, member.Key());
}

void AddDefaults(DataNode& record, const DataNode& defaults)
{
    // A stated field is kept whole: only its key is looked up, so a map or list in it is not
    // merged with the default.
    for (const DataNode& field : defaults.Items()) {
        if (!record.Find(field.Key()))
            record.Set(field.Key(), field);
    }
}

// Appends the rows in source order, going into nested groups as they come. The nearest statement
// wins: with outer defaults A: 1, B: 2, inner defaults B: 3 and a row A: 5, the row ends up with
// A: 5, B: 3.
void GatherGroup(const DataNode& group, const DataNode& outerDefaults, DataNode& rows)
{
    const DataNode& entries = group.At("Rows");
    for (const DataNode& member : group.Items()) {
        if (member.Key() != "Rows" && member.Key() != "Defaults")
            member.Fail("a group holds only Defaults and Rows");
    }
    DataNode defaults = group["Defaults"];
    if (!defaults.IsNull() && !defaults.IsMap())
        defaults.Fail("expected a map of fields");
    AddDefaults(defaults, outerDefaults);

    for (const DataNode& entry : entries.AsList()) {
        if (entry.Find("Rows"))
            GatherGroup(entry, defaults, rows);
        else if (entry.IsMap())
            AddDefaults(rows.Append(entry), defaults);
        else
            entry.Fail("expected a map of fields");
    }
}

void SpellOutPair(DataNode& record, const FieldNames& fields)
{
    // Built aside because both fields are read from the record's only member, which is replaced
    // last. With fields X and Y, `Wood: 10` becomes X: Wood, Y: 10.
    DataNode full = NodeAt(record, DataNode::Kind::Map);
    full.Set(std::string(fields[0]), FirstOf(record));
    full.Set(std::string(fields[1]), record.Items().front());
    record.Items() = std::move(full.Items());
}

// The list `[A: 1, B: 2]` becomes `TriggerKey: [A, B]` and `TriggerValue: [1, 2]`; a parameter
// belongs to the kind at the same index.
void SpellOutTriggers(DataNode& record)
{
    const DataNode triggers = record.At("Triggers");
    if (record.Find("TriggerKey") || record.Find("TriggerValue"))
        triggers.Fail("it replaces TriggerKey and TriggerValue, which are stated too");

    DataNode kinds = NodeAt(triggers, DataNode::Kind::List);
    // Copied while `kinds` is still empty, to start as a list with the same origin.
    DataNode parameters = kinds;
    for (const DataNode& trigger : triggers.AsList()) {
        if (!IsPair(trigger))
            trigger.Fail("expected a pair, kind: parameter");
        kinds.Append(FirstOf(trigger));
        parameters.Append(trigger.Items().front());
    }
    std::erase_if(record.Items(), [](const DataNode& field) { return field.Key() == "Triggers"; });
    record.Set("TriggerKey", std::move(kinds));
    record.Set("TriggerValue", std::move(parameters));
}

} // namespace

DataNode GatherRows(const DataNode& source)
{
    DataNode rows = NodeAt(source, DataNode::Kind::List);
    GatherGroup(source, DataNode(), rows);
    return rows;
}

void CompleteRecord(DataNode& record, const FieldNames& fields)
{
    if (!record.IsMap())
        record.Fail("expected a map of fields");
    // A lone member whose key is a field name counts as that field, not as a pair, and the record
    // then fails below for lacking the other one.
    if (fields.size() == 2 && IsPair(record) && !Has(fields, record.Items().front().Key()))
        SpellOutPair(record, fields);
    if (Has(fields, "TriggerKey") && record.Find("Triggers"))
        SpellOutTriggers(record);

    // Must follow the expansions, because a pair's key or `Triggers` would be rejected here.
    for (const DataNode& member : record.Items()) {
        if (!Has(fields, member.Key()))
            member.Fail("no such field");
    }
    std::vector<DataNode> ordered;
    for (const std::string_view name : fields) {
        if (!record.Find(name))
            record.Fail(fmt::format("the field {} is missing", name));
        ordered.push_back(record[name]);
    }
    record.Items() = std::move(ordered);
}

} // namespace TableCompiler
