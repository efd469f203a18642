// The number's sound and look.
#include "game/feedback/arrow_move_indicator_extension.h"

#include "engine/base/color_formats.h"
#include "engine/base/random.h"

namespace Varnholt {
namespace {

// One shared instance turns each move number into a random sound and a rising text, whose pooling
// and animation come from the base class.
Static<Ref<ArrowMoveIndicatorExtension>> instance;

Color RandomOutline() {
    // Drawn in separate statements because C++ leaves the evaluation order of arguments open.
    const float hue = Random::Value();
    const float saturation = Random::Range(0.7f, 1.f);
    return ColorFromHsv(hue, saturation, Random::Range(0.8f, 1.f));
}

}  // namespace

Ref<ArrowMoveIndicatorExtension> ArrowMoveIndicatorExtension::Instance() {
    return *instance;
}

void ArrowMoveIndicatorExtension::OnCreate() {
    if (*instance) return Object().Destroy();
    *instance = this;
}

void ArrowMoveIndicatorExtension::SpawnIndicator(Vec3 position, int moveNumber) {
    constexpr Flight kFlight{.rise = 1, .seconds = 1.2f, .fontSize = 10, .growSeconds = 0.4f, .outlineWidth = 0.5f};
    PlayOneOf(moveSounds);
    // At scale 1 the text rises one world unit in 1.2 s, growing during the first 0.4 s.
    Launch("x" + std::to_string(moveNumber), position, 1, RandomOutline(), kFlight);
}

}  // namespace Varnholt
