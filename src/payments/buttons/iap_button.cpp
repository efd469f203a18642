/*
 * Keeps one button in step with the sale state of one product. Init() sets the key and refreshes,
 * and each SaleChanged event refreshes again. A refresh asks IAPManager whether the product is
 * held back and shows either the pending text or the price. A click passes the key on to
 * IAPManager, which handles the purchase.
 */
#include "payments/buttons/iap_button.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "payments/buttons/iap_custom_holder.h"
#include "payments/purchases/iap_item.h"
#include "payments/purchases/iap_manager.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework::Core {

void IAPButton::OnCreate() {
    button->onClick.Add(this, &IAPButton::OnButtonClicked);
    IAPManager::SaleChanged.Add(this, [this] { UpdateState(); });
}

// The handlers read `key` when they run, so a later call can move the button to another product
// without subscribing again.
void IAPButton::Init(ProductKeyType productKey) {
    key = productKey;
    UpdateState();
}

void IAPButton::UpdateState() {
    UpdateState(IAPManager::GetProductData(key));
}

void IAPButton::UpdateState(const std::optional<ProductData>& /*product*/) {
    // Tested before anything is changed, so a button that lacks one of these keeps its look.
    if (!loadingObject || !priceText || !backImage) {
        return Log::Warning("[IAPButton] UI references are not assigned. Skipping UpdateState. Key: {0}",
                            EnumName(key));
    }
    loadingObject->SetActive(false);
    priceText->Object().SetActive(true);
    // A pending payment holds a once-only product back until its order is settled, and the button says why. A coin
    // pack is sold meanwhile, at its price.
    const bool isPending = IAPManager::IsHeldBack(key);
    if (button) button->SetInteractable(!isPending);
    const Sprite& back = isPending ? unactiveBackSprite : activeBackSprite;
    // Without a sprite for this state the image keeps the one it has.
    if (back) backImage->SetSprite(back);
    // A key without an item in the product list leaves the label's text as it was.
    if (isPending) {
        priceText->SetText(IAPCustomHolder::kPendingText);
    } else if (const IAPItem* item = IAPManager::GetIAPItem(key)) {
        priceText->SetText(fmt::format("USD {0}", item->ChargedAmount()));
    }
}

// Lasts until the next UpdateState(), which hides the loading object and brings the price back.
void IAPButton::SetDisabledState() {
    loadingObject->SetActive(true);
    priceText->Object().SetActive(false);
    if (backImage && unactiveBackSprite) backImage->SetSprite(unactiveBackSprite);
}

void IAPButton::OnButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_HARD);
    AudioController::PlayButtonSound();
    IAPManager::CustomBuyProduct(key);
}

}  // namespace Varnholt::Framework::Core
