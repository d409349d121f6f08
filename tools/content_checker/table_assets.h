#pragma once

#include "engine/core/slot_map.h"

#include <string>

/// What the tables name outside themselves and the content lacks: sprites, templates, skeletons and behaviour trees.
/// References between rows are the table compiler's business.
SlotSet<std::string> FindMissingTableAssets();
