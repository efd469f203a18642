// The look of the dummy provider's test advertisements. AdDummyController::CreateObject calls this.
#include "scenes/kit/controls.h"
#include "services/ads/providers/ad_dummy_controller.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kSortingOrder = 9999;
constexpr float kBannerHeight = 84;

// Like the two panels it starts switched off and is only handed to the controller, so the bare
// canvas shows nothing.
SceneObject& BuildBanner(SceneObject& canvas) {
    SceneObject& strip = Shape(canvas, "Banner", BottomBand(kBannerHeight), kGold, 0)->Object();
    Text(strip, "TEST BANNER", Fill(10), kBodySize, kInk);
    strip.SetActive(false);
    return strip;
}

// The backdrop goes in first to lie under the card. The card spans -150 to 410 in height, so the
// title at 540 stands above it and the buttons at -330 and -530 below it. A taller card would run
// into them.
SceneObject& BuildPanel(SceneObject& canvas, std::string name, std::string_view title, std::string_view art) {
    SceneObject& panel = Node(canvas, std::move(name));
    Backdrop(panel);
    Picture(Card(panel, Center({0, 130}, {820, 560})), art, Sized({280, 280}), kIconInk);
    Text(panel, title, Center({0, 540}, {960, 120}), kHeadingSize)->Object().SetName("Title");
    panel.SetActive(false);
    return panel;
}

}  // namespace

// The banner is built before the panels, so a full-screen test advertisement covers it. Both kinds
// of panel use the upper place for their first button. The rewarded one puts its reward there and
// moves the close button to the lower place.
Ref<AdDummyController> BuildAdDummyCanvas(SceneObject* parent) {
    SceneObject& canvas = RootCanvas("[ADS DUMMY CANVAS]", kSortingOrder, parent);
    const auto view = canvas.AddComponent<AdDummyController>();
    const Place upper = Center({0, -330}, kButtonSize);
    const Place lower = Center({0, -530}, kButtonSize);

    view->bannerObject = BuildBanner(canvas);
    // The same strip again, this time as the transform, so the controller can place what it also
    // shows and hides.
    view->bannerRectTransform = view->bannerObject;

    SceneObject& interstitial = BuildPanel(canvas, "Interstitial", "TEST INTERSTITIAL", "icons/play");
    view->interstitialObject = interstitial;
    view->interstitialCloseButton = TextButton(interstitial, "Close Button", "CLOSE", upper, kLilac);

    SceneObject& rewarded = BuildPanel(canvas, "Rewarded Video", "TEST REWARDED VIDEO", "icons/video");
    view->rewardedVideoObject = rewarded;
    view->rewardedVideoRewardButton = TextButton(rewarded, "Get Reward Button", "GET REWARD", upper);
    view->rewardedVideoCloseButton = TextButton(rewarded, "Close Button", "CLOSE", lower, kLilac);
    return view;
}

}  // namespace Varnholt
