#include "engine/base/statics.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex listMutex;  // a static that guards its own state may enlist from any thread
StaticBase* newest = nullptr;

}  // namespace

void StaticBase::Enlist() {
    const std::lock_guard lock(listMutex);
    if (!std::exchange(isEnlisted, true)) next = std::exchange(newest, this);
}

void StaticBase::ResetAll() {
    const auto takeNewest = []() -> StaticBase* {
        const std::lock_guard lock(listMutex);
        if (!newest) return nullptr;
        newest->isEnlisted = false;
        return std::exchange(newest, newest->next);
    };
    // A destructor may bring another static back; that one joins the list and goes next.
    while (StaticBase* current = takeNewest()) current->Reset();
}

}  // namespace engine
