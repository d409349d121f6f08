#pragma once

#include "support/game/game_fixture.h"

/// A run with nothing on the board but its walls and land, kept alive by ten people who live nowhere.
class EmptyTown : public GameFixture {
public:
    explicit EmptyTown(const char* country = "王国")
    {
        StartGame(country);
        ClearBoard();
        AddCapacity(10, 0, 10);
        Step(2);
    }

    static int Stock(std::string_view key) { return Mode().Save->GetResource(key); }
};
