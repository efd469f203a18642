/*
 * Collects announcements in a static queue and shows them as pages of a single popup.
 * RegisterFeature fills the queue, PlayShowAnimation takes all of it into activeFeatures, and
 * PreparePage lays out one entry at a time. Both close buttons lead to ClosePanel, which prepares
 * the next page or hides the popup and shows UIComplete. Neither button can be pressed from the
 * start of a page until its last tween completes.
 */
#include "game/menu/feature_announcement_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/screens/ui_complete.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt {
namespace {

constexpr float kShrinkSeconds = 0.25f;
// The last part to go is the description, which starts at 0.15 s and fades for 0.25 s, so it ends
// at 0.4 s. A later or longer shrink needs this raised too, or the page is reported closed before
// it is gone.
constexpr float kHideSeconds = 0.4f;
// The content has arrived by then, and only then the button grows in and the page can be left.
constexpr float kContentSeconds = 1.3f;
constexpr float kButtonGrowSeconds = 0.25f;

Static<std::vector<FeatureAnnouncementPopupData>> newFeatures;

// The scale drops to zero at once, not after the delay, so the object is out of sight while it
// waits its turn. The tween is returned so that a caller can hang a completion on it.
TweenCasePtr Grow(SceneObject& object, float duration, float delay) {
    object.SetLocalScale(0);
    return TransformTweenCases::DOScale(object, 1.f, TweenTiming::Unscaled(duration, delay))
        ->SetEasing(Ease::Type::BackOut);
}

void Shrink(SceneObject& object, float delay) {
    TransformTweenCases::DOScale(object, 0.f, TweenTiming::Unscaled(kShrinkSeconds, delay))
        ->SetEasing(Ease::Type::CubicIn);
}

}  // namespace

void FeatureAnnouncementPopup::RegisterFeature(const FeatureAnnouncementPopupData& data) {
    // Entries without the flag are dropped here, so a queue that is not empty has something to
    // show.
    if (data.showAnnouncementPopup) newFeatures->push_back(data);
}

bool FeatureAnnouncementPopup::HasAnnouncement() {
    return !newFeatures->empty();
}

void FeatureAnnouncementPopup::ShowAnnouncementIfExists() {
    if (HasAnnouncement()) UIController::ShowPage<FeatureAnnouncementPopup>();
}

bool FeatureAnnouncementPopup::IsOpened() const {
    return canvas->Enabled();
}

void FeatureAnnouncementPopup::Init() {
    closeButton1->onClick.Add(this, &FeatureAnnouncementPopup::ClosePanel);
    closeButton2->onClick.Add(this, &FeatureAnnouncementPopup::ClosePanel);
    NotchSaveArea::RegisterRectTransform(*safeAreaTransform);
}

void FeatureAnnouncementPopup::PlayShowAnimation() {
    if (!HasAnnouncement()) return;
    // Emptying the queue makes HasAnnouncement false straight away. A feature registered while the
    // popup is open waits for the next showing.
    activeFeatures = std::exchange(*newFeatures, {});
    pageIndex = 0;
    PreparePage(pageIndex);
    UIController::OnPageOpened(this);
}

void FeatureAnnouncementPopup::PlayHideAnimation() {
    Shrink(closeButton2->Object(), 0);
    Shrink(titleText->Object(), 0);
    Shrink(previewImage->Object(), 0.1f);
    Shrink(*shinesHolderTransform, 0);
    GraphicTweenCases::DOFade(*descriptionText, 0, TweenTiming::Unscaled(kShrinkSeconds, 0.15f))
        ->SetEasing(Ease::Type::CubicIn);
    const auto reportClosed = [this] { UIController::OnPageClosed(this); };
    Tween::DelayedCall(this, kHideSeconds, reportClosed, true);
}

void FeatureAnnouncementPopup::PreparePage(int index) {
    if (index < 0 || index >= std::ssize(activeFeatures)) return;
    SetClosable(false);
    previewImage->SetSprite(activeFeatures[index].previewSprite);
    descriptionText->SetText(activeFeatures[index].description);

    Grow(titleText->Object(), 0.25f, 0.4f);
    Grow(previewImage->Object(), 0.25f, 0.65f);
    Grow(*shinesHolderTransform, 0.5f, 0.8f);
    descriptionText->SetAlpha(0);
    GraphicTweenCases::DOFade(*descriptionText, 1, TweenTiming::Unscaled(kContentSeconds - 0.8f, 0.8f))
        ->SetEasing(Ease::Type::SineIn);
    // The shines and the text both end at 0.8 + 0.5 = 1.3 s, when this starts. It takes 0.25 s, so
    // the page can be left after 1.55 s.
    Grow(closeButton2->Object(), kButtonGrowSeconds, kContentSeconds)->OnComplete(this, [this] { SetClosable(true); });
}

void FeatureAnnouncementPopup::ClosePanel() {
    // With two features, the first press makes the index 1 and turns the page, and the second
    // makes it 2 and leaves.
    if (++pageIndex < std::ssize(activeFeatures)) {
        PreparePage(pageIndex);
    } else {
        UIController::HidePage(this);
        UIController::ShowPage<UIComplete>();
    }
    AudioController::PlayButtonSound();
}

void FeatureAnnouncementPopup::SetClosable(bool isClosable) {
    closeButton1->SetInteractable(isClosable);
    closeButton2->SetInteractable(isClosable);
}

}  // namespace Varnholt
