// The combo clock, and the word's sound and look.
#include "game/feedback/combo_feedback_extension.h"

#include <algorithm>

#include "core/extensions/random_extensions.h"
#include "engine/base/color_formats.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"

namespace Varnholt {
namespace {

constexpr float kScatter = 0.3f;
constexpr float kOutlineBrightness = 0.9f;  // its saturation too
constexpr double kTimeSlack = 1e-5;         // frame lengths don't add up exactly
constexpr float kViewWidthAtFullSize = 10;  // world units

Static<Ref<ComboFeedbackExtension>> instance;

Vec3 ViewCenter(Ref<Camera> camera) {
    if (!camera) return Vec3(0);
    return {Vec2(camera->ViewportToWorldPoint({0.5f, 0.5f, std::abs(camera->Object().Position().z)})), 0};
}

// The word takes the same share of the screen on every board and at every zoom.
float ViewScale(Ref<Camera> camera) {
    if (!camera || !camera->Orthographic()) return 1;
    return 2 * camera->OrthographicSize() * std::min(camera->Aspect(), 1.f) / kViewWidthAtFullSize;
}

}  // namespace

Ref<ComboFeedbackExtension> ComboFeedbackExtension::Instance() {
    return *instance;
}

void ComboFeedbackExtension::OnCreate() {
    if (*instance) return Object().Destroy();
    *instance = this;
}

// Arrows that leave together, as the magnet's do, earn one word and one sound.
void ComboFeedbackExtension::OnActionPerformed() {
    const double sinceLast = Time::Now() - std::exchange(lastActionTime, Time::Now());
    if (sinceLast > comboThreshold + kTimeSlack) return;
    if (std::exchange(lastWordFrame, Time::FrameCount()) == Time::FrameCount()) return;
    PlayOneOf(comboSounds);
    SpawnComboText();
}

void ComboFeedbackExtension::SpawnComboText() {
    constexpr Flight kFlight{.rise = 1.5f,
                             .seconds = 1.5f,
                             .fontSize = 12,
                             .growSeconds = 0.5f,
                             .outlineWidth = 0.6f,
                             .holdsItsPlace = true};
    if (comboTexts.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    const std::string& word = CoreExtensions::GetRandomItem(comboTexts);
    const Color outline = ColorFromHsv(Random::Value(), kOutlineBrightness, kOutlineBrightness);
    const Vec3 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
    lastWord.Complete();  // the numbers make room for a word, but two words would stand apart
    lastWord = Launch(word, ViewCenter(camera) + spawnCenterPosition + scatter, ViewScale(camera), outline, kFlight);
}

}  // namespace Varnholt
