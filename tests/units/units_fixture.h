#pragma once

#include "app/classes.h"
#include "config/config_manager.h"
#include "support/engine_fixture.h"
#include "units/fighters.h"

/// The game's classes, tables and content, without a running game.
class UnitsFixture : public EngineFixture {
public:
    UnitsFixture()
    {
        RegisterGameClasses();
        Manager::ConfigManager::Instance().Initialized();
    }

    static Manager::ObjectPoolManager& Pool() { return Manager::ObjectPoolManager::Instance(); }
};
