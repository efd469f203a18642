// The arrows still on the board, each under its tail cell, in the order in which they were registered.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "game/level/grid_cell.h"

namespace Varnholt {

class Arrow;

class ArrowRegistry {
public:
    struct Entry {
        GridCell tail;
        Ref<Arrow> arrow;
    };

    // A second arrow with the same tail takes the first one's place.
    void Set(GridCell tail, Ref<Arrow> arrow);
    // False when there was no such entry.
    bool Remove(GridCell tail);
    void Clear() { entries.clear(); }

    // Empty when no arrow has that tail.
    Ref<Arrow> Find(GridCell tail) const;
    int Count() const { return static_cast<int>(entries.size()); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace Varnholt
