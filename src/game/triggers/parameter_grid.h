#pragma once

#include <string>
#include <vector>

/// A parameter text cut into rows (";") of cells (":"). Short rows are padded with empty cells; an index outside the
/// grid throws.
class Grid2D {
public:
    explicit Grid2D(std::string_view text);

    int Rows() const { return static_cast<int>(_rows.size()); }
    int Cells() const { return static_cast<int>(_rows.front().size()); }
    std::string& At(int row, int cell) { return _rows.at(row).at(cell); }
    const std::string& At(int row, int cell) const { return _rows.at(row).at(cell); }

private:
    std::vector<std::vector<std::string>> _rows;
};

/// A parameter text cut into rows (";") of groups (",") of items (":"), padded in the same way.
class Grid3D {
public:
    explicit Grid3D(std::string_view text);

    int Rows() const { return static_cast<int>(_rows.size()); }
    int Groups() const { return static_cast<int>(_rows.front().size()); }
    int Items() const { return static_cast<int>(_rows.front().front().size()); }
    std::string& At(int row, int group, int item) { return _rows.at(row).at(group).at(item); }
    const std::string& At(int row, int group, int item) const { return _rows.at(row).at(group).at(item); }

private:
    std::vector<std::vector<std::vector<std::string>>> _rows;
};
