/*
 * Runs the settings page: fits the sheet to its rows, slides it in from below or back out, and
 * fades the backdrop along with it. The close button and a press on the backdrop both ask
 * UIController to hide the page. The controller hears that the page has opened or closed only when
 * the animation completes. Init has to run before the first showing, since it records how dark the
 * backdrop should get.
 */
#include "shell/settings/ui_settings.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt::Framework {
namespace {

constexpr Vec2 kHiddenPosition{0, -2000};
constexpr float kSlideSeconds = 0.3f;

}  // namespace

bool SettingsElementsGroup::IsGroupActive() const {
    // Looks at each child's own flag, not at whether it is visible on screen. A group that is
    // itself hidden can therefore still be found active and shown again. Without children the
    // answer is false.
    return std::ranges::any_of(Object().Children(), &SceneObject::ActiveSelf);
}

void UISettings::Init() {
    closeButton->onClick.Add(this, &UISettings::OnCloseButtonClicked);
    UIExtensions::AddEvent(*backgroundImage, PointerEventType::Down,
                           [this](const PointerEvent& event) { OnBackgroundClicked(event); });
    // Read before PlayShowAnimation first sets the alpha to 0; read later, it could give 0 and the
    // screen would never dim.
    fadeIntensity = backgroundImage->Alpha();
}

void UISettings::PlayShowAnimation() {
    RecalculatePanelSize();
    panelRectTransform->SetAnchoredPosition(kHiddenPosition);
    backgroundImage->SetAlpha(0);
    Slide({0, 0}, Ease::Type::SineOut, fadeIntensity, [this] { UIController::OnPageOpened(this); });
}

void UISettings::PlayHideAnimation() {
    Slide(kHiddenPosition, Ease::Type::SineIn, 0, [this] { UIController::OnPageClosed(this); });
}

bool UISettings::IsOpened() const {
    return canvas->Enabled();
}

void UISettings::RecalculatePanelSize() {
    // The content's own size difference is the starting height. At -120, with two visible rows of
    // 100 and a hidden one, the sheet becomes 120 + 200 = 320 high.
    float height = std::abs(contentRectTransform->SizeDelta().y);
    for (SceneObject* row : contentRectTransform->Children()) {
        // The group is switched before the test below, so one whose rows are all hidden adds no
        // height.
        if (const auto group = row->GetComponent<SettingsElementsGroup>()) row->SetActive(group->IsGroupActive());
        if (row->ActiveSelf()) height += row->SizeDelta().y;
    }
    panelRectTransform->SetSizeDelta({panelRectTransform->SizeDelta().x, height});
}

void UISettings::OnCloseButtonClicked() {
    AudioController::PlayButtonSound();
    UIController::HidePage(this);
}

void UISettings::OnBackgroundClicked(const PointerEvent& /*event*/) {
    UIController::HidePage(this);
}

void UISettings::Slide(Vec2 position, Ease::Type easing, float dimming, SimpleCallback onDone) {
    // Hiding may begin while the sheet is still coming in. Both old tweens are stopped so that
    // they do not pull against the new ones.
    TweenExtensions::KillActive(slideCase);
    TweenExtensions::KillActive(fadeCase);
    // Unscaled time keeps the page moving even when the game's time is stopped.
    const TweenTiming timing = TweenTiming::Unscaled(kSlideSeconds);
    slideCase = RectTransformTweenCases::DOAnchoredPosition(*panelRectTransform, position, timing)->SetEasing(easing);
    // Only the fade carries the callback. Both tweens share one timing, so the slide is over by
    // then too.
    fadeCase = GraphicTweenCases::DOFade(*backgroundImage, dimming, timing)->OnComplete(this, std::move(onDone));
}

void SettingsPanelButton::OnCreate() {
    button = GetComponent<engine::Button>();
    button->onClick.Add(this, [] {
        UIController::ShowPage<UISettings>();
        AudioController::PlayButtonSound();
    });
}

}  // namespace Varnholt::Framework
