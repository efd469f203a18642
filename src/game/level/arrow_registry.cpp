// A board has a few dozen arrows, so a list searched from the front is all the map it needs.
#include "game/level/arrow_registry.h"

#include <algorithm>

namespace Varnholt {

void ArrowRegistry::Set(GridCell tail, Ref<Arrow> arrow) {
    const auto found = std::ranges::find(entries, tail, &Entry::tail);
    if (found == entries.end()) {
        entries.push_back({tail, arrow});
    } else {
        found->arrow = arrow;
    }
}

bool ArrowRegistry::Remove(GridCell tail) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.tail == tail; }) > 0;
}

Ref<Arrow> ArrowRegistry::Find(GridCell tail) const {
    const auto found = std::ranges::find(entries, tail, &Entry::tail);
    return found == entries.end() ? Ref<Arrow>() : found->arrow;
}

}  // namespace Varnholt
