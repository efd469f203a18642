#include "core/timers/timer.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

Timer::Timer(std::string id, std::string group, TimeSpan duration, TimerMode mode, Action onComplete,
             TickCallback onTick)
    : id(std::move(id)),
      group(std::move(group)),
      onComplete(std::move(onComplete)),
      onTick(std::move(onTick)),
      mode(mode),
      target(duration),
      startUtc(DateTime::UtcNow()),
      endUtc(startUtc + duration) {}

// Callbacks are guarded, or one that fails would keep its timer from ever ending and starve those after it.
bool Timer::Update(DateTime now) {
    if (paused) return false;
    const bool hasEnded = now >= endUtc;
    const TimeSpan elapsed = hasEnded ? target : now - startUtc;
    if (onTick) Guarded([&] { onTick(mode == TimerMode::CountUp ? elapsed : target - elapsed); });
    if (hasEnded && onComplete) Guarded(onComplete);
    return hasEnded;
}

}  // namespace Varnholt::Framework::Core
