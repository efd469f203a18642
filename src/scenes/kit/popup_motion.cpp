/*
 * Gives a card its show and hide presets and, for screens without a popup's own calls, a component
 * that plays the show.
 */
#include "scenes/kit/popup_motion.h"

namespace Varnholt::kit {
namespace {

constexpr float kShowSeconds = 0.42f;
constexpr float kHideSeconds = 0.2f;

PopupAnimationData Preset(PopupAnimationType type, float seconds) {
    PopupAnimationData preset;
    preset.animationType = type;
    preset.duration = seconds;
    preset.overshoot = 0.98f;  // the ease adds a tenth of its own, and a wide card has little room to spare
    preset.useCanvasGroup = false;
    preset.autoSetActive = false;
    return preset;
}

// Replays the entrance each time its object is enabled, not just the first time.
class Entrance final : public Component {
public:
    explicit Entrance(Ref<PopupAnimator> animator) : animator(animator) {}

private:
    void OnEnable() override { animator->Show(); }

    Ref<PopupAnimator> animator;
};

}  // namespace

Ref<PopupAnimator> PopupMotion(SceneObject& card) {
    const auto animator = card.AddComponent<PopupAnimator>();
    animator->showPreset = Preset(PopupAnimationType::ElasticScale, kShowSeconds);
    animator->hidePreset = Preset(PopupAnimationType::ScaleOut, kHideSeconds);
    return animator;
}

void PopInWhenShown(SceneObject& card) {
    // The argument is evaluated first, so the animator already has its presets even if adding
    // Entrance enables it at once.
    card.AddComponent<Entrance>(PopupMotion(card));
}

}  // namespace Varnholt::kit
