/*
 * Keeps at most one hold for each endpoint, marked with a serial that tells successive requests
 * apart. Take enters it, Own finds it again, and Free or Abort removes it.
 */
#include "payments/http/endpoint_holds.h"

namespace NetWork {

std::optional<std::uint64_t> EndpointHolds::Take(const std::string& api) {
    const std::uint64_t serial = serials + 1;
    // An existing hold is left untouched, and the counter moves only on success.
    if (!holds.try_emplace(api, Hold{.serial = serial}).second) return std::nullopt;
    serials = serial;
    return serial;
}

EndpointHolds::Hold* EndpointHolds::Own(std::string_view api, std::uint64_t serial) {
    const auto found = holds.find(api);
    // If request 1 was aborted and request 2 took its endpoint, Own with serial 1 gives null.
    return found != holds.end() && found->second.serial == serial ? &found->second : nullptr;
}

void EndpointHolds::Free(std::string_view api) {
    if (const auto found = holds.find(api); found != holds.end()) holds.erase(found);
}

bool EndpointHolds::Abort(std::string_view api) {
    const auto found = holds.find(api);
    if (found == holds.end()) return false;
    // Moved out first, because erasing the entry would destroy the handles used below.
    const Hold ended = std::move(found->second);
    holds.erase(found);
    if (ended.task) ended.task->HideWaiting();
    ended.routine.Stop();
    if (ended.attempt) ended.attempt->Abort();
    return true;
}

}  // namespace NetWork
