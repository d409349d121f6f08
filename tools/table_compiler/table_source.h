#pragma once

#include "engine/core/data_node.h"

// The shorthands of the YAML sources, and how they are spelled out.
namespace TableCompiler {

using FieldNames = std::vector<std::string_view>;

/// The rows of a source as one list. A source is a group: `Rows`, and optionally `Defaults` for the fields that they
/// leave out. An entry of `Rows` may itself be a group.
Engine::DataNode GatherRows(const Engine::DataNode& source);

/// Leaves the record with exactly these fields, in this order, or fails.
/// - A record of two fields may be written as one pair: `Wood: 10`.
/// - `Triggers`, a list of pairs, stands for the parallel lists `TriggerKey` and `TriggerValue`.
void CompleteRecord(Engine::DataNode& record, const FieldNames& fields);

} // namespace TableCompiler
