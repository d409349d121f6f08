/*
 * Turns each table named by `cfg::Tables` into the bytes of its file. The source is flattened by
 * `GatherRows`, then `Write` walks the C++ type and the node tree together and completes each
 * record in place before writing its fields. The completed rows stay in `tables`, so the key check
 * and the closing `CheckReferences` see full records. Files are returned only after both have
 * passed.
 */
#include "table_compiler/table_compiler.h"

#include "config/tables.h"
#include "table_compiler/references.h"
#include "table_compiler/table_source.h"
#include "table_compiler/table_writer.h"

#include <fmt/core.h>

#include <set>

namespace TableCompiler {
namespace {

using Engine::DataNode;

template <class Record>
FieldNames FieldsOf()
{
    FieldNames names;
    // The record exists only so that `VisitFields` can be called; its values are ignored.
    const Record record;
    Record::VisitFields(record, [&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
}

/// Writes the node as a `T`. Records are brought into their full form on the way.
template <class T>
void Write(TableWriter& writer, DataNode& node)
{
    if constexpr (std::same_as<T, int>) {
        writer.WriteInt(node.AsInt());
    } else if constexpr (std::same_as<T, float>) {
        writer.WriteFloat(node.AsFloat());
    } else if constexpr (std::same_as<T, bool>) {
        writer.WriteBool(node.AsBool());
    } else if constexpr (std::same_as<T, std::string>) {
        writer.WriteString(node.AsText());
    } else if constexpr (std::same_as<T, cfg::StringMap>) {
        if (!node.IsMap())
            node.Fail("expected a map");
        writer.WriteSize(node.Items().size());
        for (const DataNode& member : node.Items()) {
            writer.WriteString(member.Key());
            writer.WriteString(member.AsText());
        }
    } else if constexpr (Engine::Described<T>) {
        // This puts the fields into `VisitFields` order and fails on a missing one, so `Find`
        // below can be dereferenced. No field names or count are written for a record, so the
        // order alone identifies its fields.
        CompleteRecord(node, FieldsOf<T>());
        const T record;
        T::VisitFields(
            record, [&]<class Field>(std::string_view name, const Field&) { Write<Field>(writer, *node.Find(name)); });
    } else {
        if (!node.IsList())
            node.Fail("expected a list");
        writer.WriteSize(node.Items().size());
        for (DataNode& element : node.Items())
            Write<typename T::value_type>(writer, element);
    }
}

template <class Table>
void CheckKeysAreUnique(const DataNode& rows)
{
    // The first visited field is the key. The rows must have been through `Write` already, since a
    // shorthand row may not name that field yet.
    const std::string_view keyField = FieldsOf<typename Table::Row>().front();
    std::set<std::string> keys;
    for (const DataNode& row : rows.Items()) {
        // Compared in their written form, since "7" and "+7" are one number.
        DataNode key = row.At(keyField);
        TableWriter writer;
        Write<typename Table::Key>(writer, key);
        if (!keys.insert(writer.Bytes()).second)
            key.Fail(fmt::format("the key '{}' is taken by an earlier row", key.AsText()));
    }
}

} // namespace

std::map<std::string, std::string> Compile(const SourceLoader& loadSource)
{
    std::map<std::string, std::string> files;
    RowsByTable tables;

    const cfg::Tables layout;
    cfg::Tables::VisitFields(layout, [&]<class Table>(std::string_view tableName, const Table&) {
        const std::string fileName = cfg::TableFileName(tableName);
        const std::string name = fileName.substr(std::string_view("data_tb").size());
        // A reference, so that `Write` completes the rows held in `tables` and not a copy.
        DataNode& rows = tables[name] = GatherRows(loadSource(name));

        // A table file is laid out like a list of its rows.
        TableWriter writer;
        Write<std::vector<typename Table::Row>>(writer, rows);
        CheckKeysAreUnique<Table>(rows);
        files[fileName] = writer.Bytes();
    });

    if (tables.at("global").Items().empty())
        tables.at("global").Fail("the game needs one row of constants");
    // Waits until all tables are complete, as a key may name a row of a table visited later.
    CheckReferences(tables);
    return files;
}

} // namespace TableCompiler
