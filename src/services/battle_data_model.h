#pragma once

#include "foundation/singleton_scene.h"

/// The service where figures of the battles would be gathered, found or made on first use like every other service.
/// Nothing is gathered in it: the screens take what they show from the running game and the profile.
class BattleDataModel final : public Velmor::Tools::SingletonScene<BattleDataModel> {};
