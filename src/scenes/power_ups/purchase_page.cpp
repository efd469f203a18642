// A card with the power-up in a burst of rays, what it does, and its price.
#include "scenes/power_ups/purchase_page.h"

#include "game/powerups/bar/pu_ui_purchase_panel.h"
#include "scenes/economy/counters.h"
#include "scenes/kit/controls.h"
#include "scenes/power_ups/video_cap.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{860, 1080};

// The rays go first, then the picture, then the tag, so each covers the one before. The picture
// and the amount start empty and are handed to the panel to fill. The tag ends 238 from the
// centre, just inside the showcase's half width of 240.
void AddShowcase(PUUIPurchasePanel& page, SceneObject& card) {
    SceneObject& showcase = Node(card, "Showcase", Top({0, -410}, {480, 480}));
    Picture(showcase, "rays", Fill(-30), kGold);
    page.powerUpPurchasePreview = Picture(showcase, {}, Sized({290, 290}));
    SceneObject& tag = Shape(showcase, "Amount", Center({170, -120}, {136, 136}), kAlert)->Object();
    page.powerUpPurchaseAmountText = Text(tag, {}, Fill(12), 68);
}

void AddOffers(PUUIPurchasePanel& page, SceneObject& card) {
    SceneObject& offers = Column(card, "Offers", Bottom({0, 170}, kButtonSize), 16);
    const ButtonParts forCoins = PictureButton(offers, "BuyPowerUp", "coin", {}, Sized(kButtonSize));
    // New children go to the end, so the word is moved to the front to stand before the coin and
    // the price. It borrows the label's font size to match the price.
    Text(*forCoins.icon->Object().Parent(), "Buy", Sized({150, 96}), forCoins.label->FontSize())
        ->Object()
        .SetAsFirstSibling();
    page.purchaseButton = forCoins;
    page.powerUpPurchaseIcon = forCoins.icon;
    page.powerUpPurchasePriceText = forCoins.label;

    const ButtonParts forVideo = PictureButton(offers, "WatchForPowerUp", "icons/video", {}, Sized({600, 120}), kGold);
    page.purchaseRVButton = forVideo;
    page.powerVideoAmountText = forVideo.label;
}

}  // namespace

// The background is added first and lies under everything else, so a tap that hits no other
// control reaches it and closes the page like the small button does.
void BuildPowerUpPurchasePage(SceneObject& canvas) {
    const auto page = Page<PUUIPurchasePanel>(canvas, "PUUIPurchasePanel");
    const Ref<Image> background = Dimmer(page->Object());
    // Makes the dimmer opaque, so nothing of the game shows behind the card.
    background->SetAlpha(1);
    background->Object().SetName("Background");
    page->bigCloseButton = background->Object().AddComponent<Button>();

    SceneObject& safeArea = Node(page->Object(), "Safe Area");
    page->safeAreaTransform = safeArea;
    page->currencyPanel = BuildCoinCounter(safeArea);
    page->panel = Node(safeArea, "Panel", Sized(kCardSize));
    // Far below the resting place: a card 1080 high and centred there has its top edge at -1460.
    page->hidePos = {0, -2000};

    SceneObject& card = Card(*page->panel, kCardSize);
    AddShowcase(*page, card);
    Title(card, "Get more");
    page->smallCloseButton = CloseButton(card);
    page->powerUpPurchaseDescriptionText = Paragraph(card, {}, Top({0, -720}, {720, 150}), 52);
    AddOffers(*page, card);
    // The result isn't kept, since the cap is a component on its own object under the card. The
    // name keeps its count apart from those of other features.
    BuildVideoCap(card, "PowerUp");
}

}  // namespace Varnholt
