#include "engine/base/statics.h"

#include <utility>

namespace engine {
namespace {
StaticBase* newest = nullptr;
}

void StaticBase::Enlist() {
    if (!std::exchange(isEnlisted, true)) next = std::exchange(newest, this);
}

void StaticBase::ResetAll() {
    // A destructor may bring another static back; that one joins the list and goes next.
    while (StaticBase* current = newest) {
        newest = current->next;
        current->isEnlisted = false;
        current->Reset();
    }
}

}  // namespace engine
