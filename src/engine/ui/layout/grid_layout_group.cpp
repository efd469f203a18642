/*
 * Places children in equal cells, one axis at a time. The column count comes first, since rows and
 * height follow from it. Without a fixed count it is read from the object's present width, so that
 * must be settled before axis 1.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A width made for a number of columns must not lose one to rounding.
constexpr float kTolerance = 0.01f;

int RowsFor(int cells, int columns) {
    return cells == 0 ? 0 : (cells - 1) / columns + 1;
}

}  // namespace

int GridLayoutGroup::Columns() const {
    if (columnCount > 0) return columnCount;
    // The last column has no gap after it, so one spacing is added: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110, or 3 columns.
    return std::max(FloorToInt((InnerSize(0) + spacing.x + kTolerance) / (cellSize.x + spacing.x)), 1);
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return cells > 0 ? cells * cellSize[axis] + (cells - 1) * spacing[axis] : 0;
}

LayoutSize GridLayoutGroup::Measure(int axis) const {
    const int count = static_cast<int>(Members().size());
    if (axis == 0 && columnCount <= 0) {
        // The width is still being asked for here, so 10 children prefer 4 columns and need at
        // least 1.
        const int asSquare = CeilToInt(std::sqrt(static_cast<float>(count)));
        return {PaddingAlong(0) + Span(0, 1), PaddingAlong(0) + Span(0, asSquare)};
    }
    const float size = PaddingAlong(axis) + Span(axis, axis == 0 ? columnCount : RowsFor(count, Columns()));
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<SceneObject*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = Columns();
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int cell = axis == 0 ? index % columns : row;
        // With 7 children in 3 columns, row 2 holds min(3, 7 - 6) = 1 cell and is aligned by
        // itself.
        const int cells = axis == 0 ? std::min(columns, count - row * columns) : RowsFor(count, columns);
        const float start = (InnerSize(axis) - Span(axis, cells)) * AlignmentAlong(axis);
        Place(*members[index], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace engine
