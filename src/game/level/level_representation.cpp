// Choosing among the live arrows for the power-ups.
#include "game/level/level_representation.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/arrow/arrow.h"

namespace Varnholt {

std::vector<Ref<Arrow>> LevelRepresentation::GetNElements(const ArrowRegistry* arrows, int count) {
    if (!arrows || arrows->Count() == 0) {
        Log::Warning("Dictionary is empty!");
        return {};
    }
    std::vector<Ref<Arrow>> first;
    // Asking for 10 of 3 arrows gives 3, and a count of 0 or less gives none without a warning.
    // The references are copied, so the caller may remove arrows from the registry while going
    // through the result.
    for (int index = 0; index < std::min(count, arrows->Count()); ++index) {
        first.push_back(arrows->Entries()[index].arrow);
    }
    return first;
}

Ref<Arrow> LevelRepresentation::FindHintArrow() const {
    for (const ArrowRegistry::Entry& entry : Arrows->Entries()) {
        // Entries can hold an empty reference, so that is tested before the arrow is asked.
        if (entry.arrow && entry.arrow->CanMove()) return entry.arrow;
    }
    return {};
}

}  // namespace Varnholt
