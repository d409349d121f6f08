#pragma once

#include "engine/core/slot_map.h"

/// Has every trigger of the loaded tables read its own parameter; answers a line for each that cannot.
SlotSet<std::string> FindWrongTriggerParameters();
