// One value for each cell of a board.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "game/level/grid_cell.h"

namespace level_maker {

using Varnholt::GridCell;

inline constexpr std::array<GridCell, 4> AxisSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
inline constexpr std::array<GridCell, 8> AllSteps{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

class CellGrid {
public:
    CellGrid(GridCell size, int value) : size(size), values(size.x * size.y, value) {}

    GridCell Size() const { return size; }
    bool Contains(GridCell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    int& operator[](GridCell cell) { return values[cell.y * size.x + cell.x]; }
    int operator[](GridCell cell) const { return values[cell.y * size.x + cell.x]; }
    int Count(int value) const { return static_cast<int>(std::ranges::count(values, value)); }

    std::vector<GridCell> CellsWith(int value) const {
        std::vector<GridCell> cells;
        for (int index = 0; index < std::ssize(values); ++index) {
            if (values[index] == value) cells.push_back({index % size.x, index / size.x});
        }
        return cells;
    }

private:
    GridCell size;
    std::vector<int> values;
};

// What a board's cell holds when it is not the index of an arrow.
inline constexpr int Open = -1;   // still to be covered
inline constexpr int Blank = -2;  // stays empty

}  // namespace level_maker
