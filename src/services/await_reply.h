// Lets a routine wait for an outside service: `const auto reply = service.Ask(); co_await Answered(reply);`
#pragma once

#include "engine/routine/routine.h"
#include "platform/services/reply.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// The reply must be a named variable of the routine.
template <class T>
auto Answered(const platform::Reply<T>& reply) {
    return Until([&reply] { return reply.IsDone(); });
}

}  // namespace Varnholt::Framework::Core
