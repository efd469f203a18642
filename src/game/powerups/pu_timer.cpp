// A delayed call that can be read and paused.
#include "game/powerups/pu_timer.h"

#include <fmt/core.h>

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt {
namespace {

// Without any delay the callback would run before the owner had its timer.
constexpr float kShortestDuration = 0.001f;

}  // namespace

PUTimer::PUTimer(float duration, SimpleCallback onCompleted)
    : duration(std::max(duration, kShortestDuration)),
      startTime(Time::Now()),
      delayTweenCase(Tween::DelayedCall(this->duration, std::move(onCompleted))) {}

float PUTimer::State() const {
    return Clamp01(delayTweenCase->State());
}

std::string PUTimer::Seconds() const {
    return fmt::format("{:.0f}", duration - duration * State());
}

void PUTimer::OnCompleted(SimpleCallback onCompleted) {
    if (!delayTweenCase->IsActive || delayTweenCase->IsCompleted()) return onCompleted();
    delayTweenCase->OnComplete(std::move(onCompleted));
}

void PUTimer::Disable() {
    isActive = false;
    if (!delayTweenCase->IsCompleted()) TweenExtensions::KillActive(delayTweenCase);
}

}  // namespace Varnholt
