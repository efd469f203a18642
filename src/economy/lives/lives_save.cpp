/*
 * Copies the linked status into plain fields that can be stored.
 */
#include "economy/lives/lives_save.h"

#include "economy/lives/lives_system.h"

namespace Varnholt::Framework {

void LivesSave::Flush() {
    // Before Init has linked a status, the fields keep their present values.
    if (!status) return;
    LivesCount = status->LivesCount();
    InfiniteLives = status->InfiniteMode();
    InfiniteLivesDateBinary = status->InfiniteModeDate().ToBinary();
    const bool isWaiting = status->NewLifeTimerEnabled();
    // With no timer running, the stored date is a full life span from now rather than a stale one.
    NewLifeDateBinary = (isWaiting ? status->NewLifeDate() : DateTime::Now() + LivesSystem::OneLifeSpan()).ToBinary();
}

}  // namespace Varnholt::Framework
