// Arranges children in equal cells, row by row from the top left. A short last row follows the alignment.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    // 0 means as many as the width holds.
    int ColumnCount() const { return columnCount; }
    void SetColumnCount(int value) { Change(columnCount, value); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    int Columns() const;
    float Span(int axis, int cells) const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columnCount = 0;
};

}  // namespace engine
