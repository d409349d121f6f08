#pragma once

#include "config/economy_records.h"
#include "game/buildings/g_build_block_builder.h"
#include "gas/game/attribute_sets.h"
#include "support/game/game_fixture.h"

#include <list>

/// An empty town of the first stage with people to spare, and buildings whose rules the test states itself, so that
/// balancing the tables changes nothing here.
class TownFixture : public GameFixture {
protected:
    using Rules = std::vector<std::pair<std::string, std::string>>;

    TownFixture()
    {
        StartGame();
        AddCapacity(50, 0, 50);
        ClearBoard();
        Mode().SetRenKo(50);
    }

    /// The rows must outlast their buildings.
    void TearDown() override { RestartEngine(); }

    /// A finished building with these rules, fully staffed at once.
    GBuildBlockBuilder& Raise(const Rules& rules, Vec2i tile, int workers = 2)
    {
        cfg::data::Build& row = _rows.emplace_back(Row("121"));
        row.MaxPopulation = workers;
        row.TriggerKey.clear();
        row.TriggerValue.clear();
        for (const auto& [key, parameter] : rules) {
            row.TriggerKey.push_back(key);
            row.TriggerValue.push_back(parameter);
        }
        auto& building = dynamic_cast<GBuildBlockBuilder&>(Mode().PutNewBuild(row, tile, false)->BuildSuccess());
        Mode().WriteBuildAssignWorkers(building, workers);
        return building;
    }

    static int Stock(std::string_view key) { return Mode().Save->GetResource(key); }
    static float Number(std::string_view attribute) { return Mode().Attribute()[attribute]->CurrentValue(); }

private:
    std::list<cfg::data::Build> _rows;
};
