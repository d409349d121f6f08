#pragma once

#include "engine/core/data_node.h"

#include <map>

namespace TableCompiler {

/// Each table's short name and the list of its completed rows.
using RowsByTable = std::map<std::string, Engine::DataNode, std::less<>>;

/// Fails at the first key, also inside a trigger's parameter, that names no row. The game checks none of this when it
/// loads, so such a key would otherwise fail only in the middle of play.
void CheckReferences(const RowsByTable& tables);

} // namespace TableCompiler
