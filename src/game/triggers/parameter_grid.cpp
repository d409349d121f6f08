/*
 * Splits the whole parameter text first and pads it afterwards, because the widest row is known
 * only once every row has been read.
 */
#include "game/triggers/parameter_grid.h"

#include "engine/core/strings.h"

#include <algorithm>

Grid2D::Grid2D(std::string_view text)
{
    std::size_t cells = 0;
    for (const std::string& row : Engine::Split(text, ";"))
        cells = std::max(cells, _rows.emplace_back(Engine::Split(row, ":")).size());
    for (auto& row : _rows)
        row.resize(cells);
}

Grid3D::Grid3D(std::string_view text)
{
    std::size_t groups = 0;
    std::size_t items = 0;
    for (const std::string& rowText : Engine::Split(text, ";")) {
        auto& row = _rows.emplace_back();
        for (const std::string& group : Engine::Split(rowText, ","))
            items = std::max(items, row.emplace_back(Engine::Split(group, ":")).size());
        groups = std::max(groups, row.size());
    }
    // "a:1,b:2;c" becomes two rows of two groups of two items. Groups are added before items, so
    // that the new groups are widened too.
    for (auto& row : _rows) {
        row.resize(groups);
        for (auto& group : row)
            group.resize(items);
    }
}
