#pragma once

#include "engine/core/data_node.h"

#include <functional>
#include <map>

namespace TableCompiler {

/// Yields the parsed source of a table, given its short name: "build" for "data_tbbuild".
using SourceLoader = std::function<Engine::DataNode(const std::string& name)>;

/// The bytes of every table file, by file name. The first fault throws a `DataError` with its file and line.
std::map<std::string, std::string> Compile(const SourceLoader& loadSource);

} // namespace TableCompiler
