#pragma once

#include "engine/core/data_node.h"

namespace Engine {

/// An object as written in a template, with "extends", "parameters", "with" and "remove" worked out, all the way down.
DataNode ExpandTemplateSource(const DataNode& source);

/// Members that begin with a capital are components; "Collider#2" is a second one of its class.
bool IsComponentKey(std::string_view key);

} // namespace Engine
